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
    type.About("The room: binds its flag, view, item, hint and message stores. Objects of the room sit below it.")
        .Field("isRealTime3D", &EscGameMain::isRealTime3D, "marks a room drawn in real-time 3D; nothing in this game reads it")
        .Field("debug", &EscGameMain::debug, "the room takes isContinue and saveSlotNo from here instead of the game entry")
        .Field("usePreset", &EscGameMain::usePreset, "with debug: run the DebugPreset on this object after a new game starts")
        .Field("isContinue", &EscGameMain::isContinue, "with debug: continue from the slot's save")
        .Field("saveSlotNo", &EscGameMain::saveSlotNo, "with debug: the save slot used")
        .Field("gameMainRoot", &EscGameMain::gameMainRoot, "the root of the room's components; this object when empty")
        .Field("flagMain", &EscGameMain::flagMain, "the room's flag store")
        .Field("viewMain", &EscGameMain::viewMain, "the room's view store")
        .Field("itemMain", &EscGameMain::itemMain, "the room's inventory")
        .Field("hintMain", &EscGameMain::hintMain, "the room's hints")
        .Field("messageMain", &EscGameMain::messageMain, "the room's message line")
        .Method("Init", &EscGameMain::Init);
}

void UnitGetter::Describe(Platform::TypeBuilder<UnitGetter>& type) { type.About("Finds a store's units by id: the direct children of unitRoot.")
        .Field("unitRoot", &UnitGetter::unitRoot, "the object whose direct children are the store's units"); }

void GameToucher::Describe(Platform::TypeBuilder<GameToucher>& type) {
    type.About("The room-wide touch switch on the room's main object: turns the room's touches off and on around animations.")
        .Field("targetGraphicHitTesters", &GameToucher::targetGraphicHitTesters, "the hit testers of drawn elements switched off while the room blocks touches")
        .Field("targetPhysicsHitTesters", &GameToucher::targetPhysicsHitTesters, "the hit testers of scene objects switched off while the room blocks touches")
        .Field("targetUIGroups", &GameToucher::targetUIGroups, "the groups that stop passing touches while the room blocks them")
        .Method("EnableTouch", &GameToucher::EnableTouch)
        .Method("DisableTouch", &GameToucher::DisableTouch);
}

void DebugPreset::Describe(Platform::TypeBuilder<DebugPreset>& type) {
    type.About("A development aid on the room's main object: puts a new game into a prepared state (flags, items, a view).")
        .Field("initFlags", &DebugPreset::initFlags, "the flags written after a new game starts")
        .Field("initItems", &DebugPreset::initItems, "the items given after a new game starts")
        .Field("initView", &DebugPreset::initView, "the view moved to after a new game starts; none when empty")
        .Field("flagRandoms", &DebugPreset::flagRandoms, "the random flags drawn before initFlags are written");
}

}  // namespace EG
