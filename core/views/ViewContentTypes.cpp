// Content registration of the view store, its units, references and screens.
#include "core/views/BaseViewLeaveAborter.h"
#include "core/views/ViewID.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewMoveUI.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

void ViewID::Describe(Platform::TypeBuilder<ViewID>& type) {
    type.About("A reference to one view of the room; BACK names the back neighbour of the current view.")
        .Field("viewID", &ViewID::viewID, Platform::FieldKind::ViewId, "the id of a view unit (V__) of the room, or BACK for the previous view")
        .Field("type", &ViewID::type, "R: must be set; N: may stay empty; X: not used")
        .Shorthand("viewID");
}

void ViewUnit::Describe(Platform::TypeBuilder<ViewUnit>& type) {
    type.About("One view of the room, on an object named V__<id>; its children are what the view shows.")
        .Field("leftView", &ViewUnit::leftView, "the view the left arrow moves to; empty: no arrow")
        .Field("rightView", &ViewUnit::rightView, "the view the right arrow moves to; empty: no arrow")
        .Field("backView", &ViewUnit::backView, "the view the back arrow moves to (BACK: the previous view)")
        .Field("stepAudio", &ViewUnit::stepAudio, "played on entering the view")
        .Field("OnEnter", &ViewUnit::OnEnter, "run on entering the view")
        .Field("OnLeave", &ViewUnit::OnLeave, "run on leaving the view");
}

void ViewMain::Describe(Platform::TypeBuilder<ViewMain>& type) {
    type.About("The room's view store: the view units (objects named V__<id> with a ViewUnit) below it.")
        .Field("defaultView", &ViewMain::defaultView, "the view of a new game")
        .Field("initSyncObjects", &ViewMain::initSyncObjects, "objects synchronised when the room starts")
        .Method("ShowMoveUI", &ViewMain::ShowMoveUI)
        .Method("HideMoveUI", &ViewMain::HideMoveUI)
        .Method("MoveViewTo", &ViewMain::MoveViewTo, Platform::FieldKind::ViewId);
}

void ViewMoveUI::Describe(Platform::TypeBuilder<ViewMoveUI>& type) {
    type.About("The plain move buttons: left, right and back under one root object.")
        .Field("buttonRoot", &ViewMoveUI::buttonRoot, "the object holding the arrows; hidden with the view arrows")
        .Field("lBtn", &ViewMoveUI::lBtn, "the left arrow: moves to the view's left neighbour")
        .Field("rBtn", &ViewMoveUI::rBtn, "the right arrow: moves to the view's right neighbour")
        .Field("bBtn", &ViewMoveUI::bBtn, "the back arrow: moves to the view's back neighbour");
}

}  // namespace EG

void EG::BaseViewLeaveAborter::Describe(Platform::TypeBuilder<EG::BaseViewLeaveAborter>& type) { type.About("On a view unit's object: blocks every move away from that view."); }

void EG::ViewScreenUI::Describe(Platform::TypeBuilder<EG::ViewScreenUI>& type) { type.About("The plain view screen: exactly the current view's object is shown."); }
