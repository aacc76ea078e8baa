/*
 * Moves to another view on touch, with an optional action before and after the move.
 */
#include "core/gimmicks/ViewMoveGimmick.h"

#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"

namespace EG {

void ViewMoveGimmick::DoInit() {
    ButtonGimmick::DoInit();
    BindAudio(moveAudio);
    view.SetMain(vMain());
    SetTouchAction([this] { MoveView(); });
}

void ViewMoveGimmick::MoveView() {
    Ember::Run(PreMoveAction);
    if (overwriteBackView) {
        ViewMain* views = view.GetMain();
        // A move to kBack looks up no destination, so no back view is overwritten.
        ViewUnit* destination = view.GetID() == ViewID::kBack ? nullptr : view.GetViewUnit();
        // Done before Move, while item1 is still the view being left.
        if (views && destination) destination->SetBackView(ViewID(views->GetViewIDs().item1, ViewIDType::R));
    }
    view.Move(true, &moveAudio, vScreenUI);
    Ember::Run(PostMoveAction);
}

}  // namespace EG
