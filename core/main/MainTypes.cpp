// Content registration of the room root, units and the touch switch.
#include "core/main/BaseUnit.h"
#include "core/main/DebugPreset.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/main/UnitGetter.h"
#include "core/flags/FlagMain.h"
#include "core/items/ItemMain.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

namespace EG {

void EscGameMain::Describe(Platform::TypeBuilder<EscGameMain>& type) {
    // The quoted names are the keys by which content sets the fields and calls Init, so a name
    // changed here has to change in the content as well.
    type.About("The room: binds its flag, view, item, hint and message stores. Objects of the room sit below it.")
        .Field("isRealTime3D", &EscGameMain::isRealTime3D)
        .Field("debug", &EscGameMain::debug)
        .Field("usePreset", &EscGameMain::usePreset)
        .Field("isContinue", &EscGameMain::isContinue)
        .Field("saveSlotNo", &EscGameMain::saveSlotNo)
        .Field("gameMainRoot", &EscGameMain::gameMainRoot)
        .Field("flagMain", &EscGameMain::flagMain)
        .Field("viewMain", &EscGameMain::viewMain)
        .Field("itemMain", &EscGameMain::itemMain)
        .Field("hintMain", &EscGameMain::hintMain)
        .Field("messageMain", &EscGameMain::messageMain)
        .Method("Init", &EscGameMain::Init);
}

// A getter whose unitRoot is not set yields an empty unit list, so its lookups find nothing.
// reported_ is run-time bookkeeping for the log and is not offered to content.
void UnitGetter::Describe(Platform::TypeBuilder<UnitGetter>& type) { type.Field("unitRoot", &UnitGetter::unitRoot); }

// The three target lists are filled by content. The show and hide actions for the move buttons are
// not registered, because code hands them over through SetViewUIVisibleActions. DisableTouch takes
// its hideViewMoveUI argument from the caller.
void GameToucher::Describe(Platform::TypeBuilder<GameToucher>& type) {
    type.Field("targetGraphicHitTesters", &GameToucher::targetGraphicHitTesters)
        .Field("targetPhysicsHitTesters", &GameToucher::targetPhysicsHitTesters)
        .Field("targetUIGroups", &GameToucher::targetUIGroups)
        .Method("EnableTouch", &GameToucher::EnableTouch)
        .Method("DisableTouch", &GameToucher::DisableTouch);
}

// To content a preset is pure data: four fields and no method to call.
void DebugPreset::Describe(Platform::TypeBuilder<DebugPreset>& type) {
    type.Field("initFlags", &DebugPreset::initFlags)
        .Field("initItems", &DebugPreset::initItems)
        .Field("initView", &DebugPreset::initView)
        .Field("flagRandoms", &DebugPreset::flagRandoms);
}

}  // namespace EG

// The entries stand outside namespace EG, so each type is written with its full name; the text is
// the component's name.
TWOROOMS_REGISTER_COMPONENT(EG::EscGameMain, "EscGameMain")
TWOROOMS_REGISTER_COMPONENT(EG::UnitGetter, "UnitGetter")
TWOROOMS_REGISTER_COMPONENT(EG::GameToucher, "GameToucher")
TWOROOMS_REGISTER_COMPONENT(EG::BaseUnit, "BaseUnit")
TWOROOMS_REGISTER_COMPONENT(EG::DebugPreset, "DebugPreset")
