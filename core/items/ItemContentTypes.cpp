// Content registration of the inventory, its units, the detail view and screens.
#include "app/viewer/Viewer.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/ItemDetail.h"
#include "core/items/ItemDetailUI.h"
#include "core/items/ItemDetailUnit.h"
#include "core/items/ItemID.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/items/ItemUnitUI.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

void ItemID::Describe(Platform::TypeBuilder<ItemID>& type) {
    type.About("A reference to one item of the room.")
        .Field("itemID", &ItemID::itemID, Platform::FieldKind::ItemId, "the id of an item unit (I__) of the room")
        .Field("type", &ItemID::type, "R: must be set; N: may stay empty; X: not used")
        .Shorthand("itemID");
}

void ItemUnit::Describe(Platform::TypeBuilder<ItemUnit>& type) { type.About("One item that can be held, on an object named I__<id> under the inventory.")
        .Field("touch", &ItemUnit::touch, "the tap that selects the item; filled in when empty"); }

void ItemMain::Describe(Platform::TypeBuilder<ItemMain>& type) {
    type.About("The room's inventory: the item units (objects named I__<id> with an ItemUnit) below it.")
        .Field("iDetail", &ItemMain::iDetail, "the detail window of the inventory")
        .Field("defaultItems", &ItemMain::defaultItems, "the items the player holds at the start of a new game")
        .Field("obtainSE", &ItemMain::obtainSE, "played when an item is obtained")
        .Field("selectSE", &ItemMain::selectSE, "played when an item is selected")
        .Method("Deselect", &ItemMain::Deselect)
        .Method("CloseDetail", &ItemMain::CloseDetail)
        .Method("Select", &ItemMain::Select, Platform::FieldKind::ItemId)
        .Method("ObtainOne", &ItemMain::ObtainOne, Platform::FieldKind::ItemId);
}

void ItemDetail::Describe(Platform::TypeBuilder<ItemDetail>& type) {
    type.About("The item detail window: shows the close-up of the selected item, opened by tapping it again.")
        .Field("window", &ItemDetail::window, "the window that shows an item's detail")
        .Field("openDetailAudio", &ItemDetail::openDetailAudio, "played when the detail opens")
        .Field("closeDetailAudio", &ItemDetail::closeDetailAudio, "played when the detail closes")
        .Method("CloseDetail", &ItemDetail::CloseDetail)
        .Method("CloseDetailSilent", &ItemDetail::CloseDetailSilent);
}

void ItemUnitUI::Describe(Platform::TypeBuilder<ItemUnitUI>& type) {
    type.About("The plain item look: a selection marker shown while the item is selected.")
        .Field("selectImg", &ItemUnitUI::selectImg, Platform::FieldKind::Picture, "the picture of the selection frame").Field("selectObj", &ItemUnitUI::selectObj, "the marker shown on the selected item; made when empty");
}

}  // namespace EG

void EG::DefaultItemListUI::Describe(Platform::TypeBuilder<EG::DefaultItemListUI>& type) { type.About("The plain item list: exactly the held items' objects are shown."); }

void EG::ItemDetailUI::Describe(Platform::TypeBuilder<EG::ItemDetailUI>& type) { type.About("The plain detail screen: switches detail units on and off at once."); }

void EG::ItemDetailUnit::Describe(Platform::TypeBuilder<EG::ItemDetailUnit>& type) { type.About("The close-up of an item that can be examined, on an object named D__<item id>."); }
