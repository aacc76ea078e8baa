#pragma once
// A counter of view moves (TL__<name>): after `time` moves (or DoGimmick calls) it
// sets completeFlag; a matching lock at any count starts it again. The count lives
// in memory only; the result is the flag.
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class TimeLagGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<TimeLagGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::TL__; }
    // The prefix and completeFlag's id.
    std::string GetCustomName() const override { return GetPrefix() + completeFlag.GetID(); }
    // Counts one event.
    void DoGimmick() override { PushCount(); }
    void ResetCount() { count = 0; }
    int GetCount() const { return count; }

    // Content fields.
    FlagID completeFlag = FlagID::CreateBool();
    int time = 10;

protected:
    // Also counts every view move of the room.
    void DoInit() override;

private:
    void PushCount();

    int count = 0;
};

}  // namespace EG
