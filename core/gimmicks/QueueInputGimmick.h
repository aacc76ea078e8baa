#pragma once
// One key of a keypad (QI__<name>): a press appends its symbol to the input flag,
// keeping the last inputLength symbols (oldest first), plays its sound and runs the
// post effects, which usually try the lock's unlocker. The keypad's keys share one
// input flag.
#include <string>

#include "app/audio/AudioID.h"
#include "app/touch/TouchActionGroup.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class QueueInputGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<QueueInputGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::QI__; }
    // The prefix, inputFlag's id without "Input", "_" and the symbol.
    std::string GetCustomName() const override;
    void DoGimmick() override { Input(); }

    void Input();

    // Content fields.
    Ember::BaseTouchAction trigger = Ember::BaseTouchAction::Touch;
    FlagID inputFlag = FlagID::CreateString("Input");
    std::string inputWord = "A";
    int inputLength = 1;
    Ember::AudioID inputAudio;
    Ember::TouchActionGroup touch{Ember::BaseTouchAction::Touch, nullptr};

protected:
    void DoInit() override;
};

}  // namespace EG
