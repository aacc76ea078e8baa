#pragma once
// A button that fires after a number of presses in a row (PA__<name>): the press
// that makes triggerCount sets triggerFlag and triggers actionGimmicks, once per
// game. Leaving the view (any sync) starts the count again.
#include <vector>

#include "core/flags/FlagID.h"
#include "core/gimmicks/ButtonGimmick.h"

namespace EG {

class PushActionGimmick : public ButtonGimmick {
public:
    static void Describe(Platform::TypeBuilder<PushActionGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::PA__; }
    bool DisableTouchMessage() const override { return true; }
    void Sync() override { pushCount = 0; }
    int GetPushCount() const { return pushCount; }

    // Content fields.
    unsigned int triggerCount = 3;
    FlagID triggerFlag = FlagID::CreateBool();
    std::vector<BaseGimmick*> actionGimmicks;

protected:
    void DoInit() override;

private:
    void Push();

    int pushCount = 0;
};

}  // namespace EG
