#pragma once
// The touch-driven gimmick (object BT__<name>): a touch on its button runs lock,
// pre effects, the touch action, a sound, a message and post effects. The base of
// the item and navigation gimmicks, which set the touch action in their DoInit.
#include <memory>

#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "app/touch/TouchActionGroup.h"
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class ButtonGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<ButtonGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::BT__; }
    // Presses the gimmick.
    void DoGimmick() override { Touch(); }
    // Whether the kind plays its own sound / shows its own message (authoring tools
    // hide buttonAudio / touchMessage then; Touch does not ask).
    virtual bool DisableTouchAudio() const { return false; }
    virtual bool DisableTouchMessage() const { return false; }
    // Lock, pre effects, TouchAction, buttonAudio, touchMessage, post effects.
    virtual void Touch();

    void SetTouchAction(Ember::Action f) { TouchAction = std::move(f); }

    // Content fields (touch is bound at DoInit).
    Ember::TouchActionGroup touch{Ember::BaseTouchAction::Touch, nullptr};
    Ember::Action TouchAction;
    Ember::BaseTouchAction trigger = Ember::BaseTouchAction::Touch;
    Ember::AudioID buttonAudio;
    std::shared_ptr<const Ember::ScriptableTextData> touchMessage;

protected:
    // Binds the sound and puts Touch on the object's button (adding an ETButton when missing).
    void DoInit() override;
};

}  // namespace EG
