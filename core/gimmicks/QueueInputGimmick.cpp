/*
 * Turns a touch into one more symbol in a text flag: DoInit routes the object's button, added if
 * absent, through `touch` to Input.
 */
#include "core/gimmicks/QueueInputGimmick.h"

#include "app/touch/ETButton.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RichText.h"

namespace EG {

void QueueInputGimmick::DoInit() {
    inputFlag.SetMain(fMain());
    BindAudio(inputAudio);
    Ember::ETButton* button = GetObject()->GetComponent<Ember::ETButton>();
    if (!button) button = GetObject()->AddComponent<Ember::ETButton>();
    touch.SetTouch(button);
    touch.SetTouchAction(trigger);
    touch.SetTriggerAction(Ember::BoundAction::Of(this, &QueueInputGimmick::Input));
}

std::string QueueInputGimmick::GetCustomName() const {
    if (inputFlag.GetID().empty()) return BaseGimmick::GetCustomName();
    return GetPrefix() + IDWithout(inputFlag.GetID(), "Input") + "_" + inputWord;
}

void QueueInputGimmick::Input() {
    if (IsLocked()) return;
    std::string input = inputFlag.ReadString();
    // A full input drops its first letter before the new symbol is added: with inputLength 3,
    // "ABC" and then "D" gives "BCD". The cut is measured in bytes because a letter may take
    // several.
    if (Platform::RichText::CountLetters(input) == inputLength)
        input.erase(0, Platform::RichText::FirstLetters(input, 1).size());
    inputFlag.Write(input + inputWord);
    PlayIfSet(inputAudio);
    RunPost();
}

}  // namespace EG
