#pragma once
// An input that appends the current value of another flag (FI__<name>): each Input
// adds refFlag's value to the input flag, sliding (or, with useReset, starting over
// once full), then runs the post effects so an unlock attempt sees the full input.
// Triggered by DoGimmick and by the flag-input step of GimmickPost.
#include <string>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class BaseFlagInputGimmickUI;

class FlagInputGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<FlagInputGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::FI__; }
    // The prefix and inputFlag's id without "Input".
    std::string GetCustomName() const override;
    void DoGimmick() override { Input(); }
    // Tells the presentation how many symbols are entered (0 for a full input with useReset).
    void Sync() override;

    void Input();
    // Empties the input flag.
    void Reset();

    // Content fields.
    FlagID refFlag = FlagID::CreateString();
    FlagID inputFlag = FlagID::CreateString("Input");
    int inputLength = 1;
    bool useReset = false;
    Ember::AudioID inputAudio;

protected:
    void DoInit() override;

private:
    BaseFlagInputGimmickUI* Presentation() const;
};

}  // namespace EG
