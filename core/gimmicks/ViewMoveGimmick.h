#pragma once
// A touch that moves to another view (VM__<name>), with its own step sound and view
// screen when content gives them; with overwriteBackView the destination's back
// view becomes the view the player came from.
#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/views/ViewID.h"

namespace EG {

class BaseViewScreenUI;

class ViewMoveGimmick : public ButtonGimmick {
public:
    static void Describe(Platform::TypeBuilder<ViewMoveGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::VM__; }
    bool DisableTouchAudio() const override { return true; }
    bool DisableTouchMessage() const override { return true; }
    // The prefix and the destination's id.
    std::string GetCustomName() const override { return GetPrefix() + view.GetID(); }

    // The touch action.
    void MoveView();
    void SetPreMoveAction(Ember::Action f) { PreMoveAction = std::move(f); }
    void SetPostMoveAction(Ember::Action f) { PostMoveAction = std::move(f); }

    // Content fields.
    ViewID view = ViewID::Create();
    Ember::AudioID moveAudio;
    BaseViewScreenUI* vScreenUI = nullptr;
    bool overwriteBackView = false;
    Ember::Action PreMoveAction, PostMoveAction;

protected:
    void DoInit() override;
};

}  // namespace EG
