/*
 * Appends a flag's value to an input flag of limited length, counted in letters rather than bytes.
 * Input changes the flag and tells the presentation, while Sync tells it the count derived from
 * the flag.
 */
#include "core/gimmicks/FlagInputGimmick.h"

#include "core/gimmicks/BaseFlagInputGimmickUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RichText.h"

namespace EG {

void FlagInputGimmick::DoInit() {
    BindAudio(inputAudio);
    refFlag.SetMain(fMain());
    inputFlag.SetMain(fMain());
}

std::string FlagInputGimmick::GetCustomName() const { return GetPrefix() + IDWithout(inputFlag.GetID(), "Input"); }

BaseFlagInputGimmickUI* FlagInputGimmick::Presentation() const {
    return GetObject()->GetComponent<BaseFlagInputGimmickUI>();
}

void FlagInputGimmick::Input() {
    if (IsLocked()) return;
    std::string input = inputFlag.ReadString();
    // With inputLength 3, "ABC" entered and "D" next, sliding gives "BCD" and useReset gives "D".
    if (Platform::RichText::CountLetters(input) == inputLength) {
        if (useReset)
            input.clear();
        else
            input.erase(0, Platform::RichText::FirstLetters(input, 1).size());
    }
    std::string value = input + refFlag.ReadString();
    int length = Platform::RichText::CountLetters(value);
    if (BaseFlagInputGimmickUI* ui = Presentation()) {
        ui->Input(length);
        // Just the presentation is cleared here; the flag keeps the full input so that the post
        // effects can still test it.
        if (length == inputLength && useReset) ui->Reset();
    }
    inputFlag.Write(value);
    PlayIfSet(inputAudio);
    RunPost();
}

void FlagInputGimmick::Reset() {
    inputFlag.Write(std::string{});
    if (BaseFlagInputGimmickUI* ui = Presentation()) ui->Reset();
}

void FlagInputGimmick::Sync() {
    int entered = Platform::RichText::CountLetters(inputFlag.ReadString());
    // Matches Input, which has already cleared the presentation of a full input.
    if (entered == inputLength && useReset) entered = 0;
    if (BaseFlagInputGimmickUI* ui = Presentation()) ui->Sync(entered);
}

}  // namespace EG
