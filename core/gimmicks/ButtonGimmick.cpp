/*
 * Binds a button to Touch and runs the touch sequence, which a refusing lock ends before any
 * effect.
 */
#include "core/gimmicks/ButtonGimmick.h"

#include "app/text/ScriptableTextData.h"
#include "app/touch/ETButton.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void ButtonGimmick::DoInit() {
    BindAudio(buttonAudio);
    Ember::ETButton* button = GetObject()->GetComponent<Ember::ETButton>();
    if (!button) button = GetObject()->AddComponent<Ember::ETButton>();
    touch.SetTouch(button);
    touch.SetTouchAction(trigger);
    // Touch is virtual, so this base pointer still reaches a subclass's override, as in
    // AttachItemGimmick.
    touch.SetTriggerAction(Ember::BoundAction::Of(static_cast<ButtonGimmick*>(this), &ButtonGimmick::Touch));
}

void ButtonGimmick::Touch() {
    if (IsLocked()) return;
    RunPre();
    Ember::Run(TouchAction);
    BaseGimmick::PlayIfSet(buttonAudio);
    ShowMessage(touchMessage);
    RunPost();
}

}  // namespace EG
