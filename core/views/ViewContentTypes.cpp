// Content registration of the view store, its units, references and screens.
#include "core/views/BaseViewLeaveAborter.h"
#include "core/views/ViewID.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewMoveUI.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

// The type decides whether an empty viewID counts as a mistake: with R, IsEmpty is true for an
// empty id; with N the same empty id is accepted.
void ViewID::Describe(Platform::TypeBuilder<ViewID>& type) {
    type.Field("viewID", &ViewID::viewID, Platform::FieldKind::ViewId, "the id of a view unit (V__) of the room, or BACK for the previous view")
        .Field("type", &ViewID::type, "R: must be set; N: may stay empty; X: not used")
        .Shorthand("viewID");
}

// The enter event is also raised for the view a room starts in, not just after a move, so what
// hangs on it must bear running at load. stepAudio is the fallback sound: a move that brings its
// own clip plays that instead.
void ViewUnit::Describe(Platform::TypeBuilder<ViewUnit>& type) {
    type.About("One view of the room, on an object named V__<id>; its children are what the view shows.")
        .Field("leftView", &ViewUnit::leftView, "the view the left arrow moves to; empty: no arrow")
        .Field("rightView", &ViewUnit::rightView, "the view the right arrow moves to; empty: no arrow")
        .Field("backView", &ViewUnit::backView, "the view the back arrow moves to (BACK: the previous view)")
        .Field("stepAudio", &ViewUnit::stepAudio, "played on entering the view")
        .Field("OnEnter", &ViewUnit::OnEnter, "run on entering the view")
        .Field("OnLeave", &ViewUnit::OnLeave, "run on leaving the view");
}

// defaultView also serves a continued game whose saved view can't be restored. MoveViewTo is the
// move offered to content, as it needs nothing but a view id.
void ViewMain::Describe(Platform::TypeBuilder<ViewMain>& type) {
    type.About("The room's view store: the view units (objects named V__<id> with a ViewUnit) below it.")
        .Field("defaultView", &ViewMain::defaultView, "the view of a new game")
        .Field("initSyncObjects", &ViewMain::initSyncObjects)
        .Method("ShowMoveUI", &ViewMain::ShowMoveUI)
        .Method("HideMoveUI", &ViewMain::HideMoveUI)
        .Method("MoveViewTo", &ViewMain::MoveViewTo, Platform::FieldKind::ViewId);
}

// The buttons' actions are not content fields; ViewMain::Init supplies them through
// SetMoveActions.
void ViewMoveUI::Describe(Platform::TypeBuilder<ViewMoveUI>& type) {
    type.Field("buttonRoot", &ViewMoveUI::buttonRoot)
        .Field("lBtn", &ViewMoveUI::lBtn)
        .Field("rBtn", &ViewMoveUI::rBtn)
        .Field("bBtn", &ViewMoveUI::bBtn);
}

}  // namespace EG

// ViewMain looks up its screen and buttons by their base types, so another kind can replace the
// plain ones. BaseViewLeaveAborter is usable as it is: its empty OnLeave blocks the move silently.
TWOROOMS_REGISTER_COMPONENT(EG::ViewMain, "ViewMain")
TWOROOMS_REGISTER_COMPONENT(EG::ViewUnit, "ViewUnit")
TWOROOMS_REGISTER_COMPONENT(EG::BaseViewLeaveAborter, "BaseViewLeaveAborter")
TWOROOMS_REGISTER_COMPONENT(EG::BaseViewMoveUI, "BaseViewMoveUI")
TWOROOMS_REGISTER_COMPONENT(EG::ViewMoveUI, "ViewMoveUI")
TWOROOMS_REGISTER_COMPONENT(EG::BaseViewScreenUI, "BaseViewScreenUI")
TWOROOMS_REGISTER_COMPONENT(EG::ViewScreenUI, "ViewScreenUI")
