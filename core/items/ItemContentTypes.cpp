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
    // The type letter tells whether an empty id is acceptable, so a reference that may be left
    // blank needs N rather than R. As with hints, the shorthand repeats the field's key and must
    // follow it if that is renamed.
    type.Field("itemID", &ItemID::itemID, Platform::FieldKind::ItemId, "the id of an item unit (IT__) of the room")
        .Field("type", &ItemID::type, "R: must be set; N: may stay empty; X: not used")
        .Shorthand("itemID");
}

void ItemUnit::Describe(Platform::TypeBuilder<ItemUnit>& type) { type.Field("touch", &ItemUnit::touch); }

void ItemMain::Describe(Platform::TypeBuilder<ItemMain>& type) {
    // Select and ObtainOne are registered with the ItemId kind because they take the id of an item
    // as their argument; Deselect and CloseDetail are registered without one.
    type.About("The room's inventory: the item units (objects named IT__<id> with an ItemUnit) below it.")
        .Field("iDetail", &ItemMain::iDetail)
        .Field("defaultItems", &ItemMain::defaultItems)
        .Field("obtainSE", &ItemMain::obtainSE)
        .Field("selectSE", &ItemMain::selectSE)
        .Method("Deselect", &ItemMain::Deselect)
        .Method("CloseDetail", &ItemMain::CloseDetail)
        .Method("Select", &ItemMain::Select, Platform::FieldKind::ItemId)
        .Method("ObtainOne", &ItemMain::ObtainOne, Platform::FieldKind::ItemId);
}

void ItemDetail::Describe(Platform::TypeBuilder<ItemDetail>& type) {
    // Content can close the detail view through either method, and components under the unit shown
    // still get OnCloseDetail, which goes out on every way of closing.
    type.Field("window", &ItemDetail::window)
        .Field("openDetailAudio", &ItemDetail::openDetailAudio)
        .Field("closeDetailAudio", &ItemDetail::closeDetailAudio)
        .Method("CloseDetail", &ItemDetail::CloseDetail)
        .Method("CloseDetailSilent", &ItemDetail::CloseDetailSilent);
}

void ItemUnitUI::Describe(Platform::TypeBuilder<ItemUnitUI>& type) {
    type.Field("selectImg", &ItemUnitUI::selectImg, Platform::FieldKind::Picture, "the picture of the selection frame").Field("selectObj", &ItemUnitUI::selectObj);
}

}  // namespace EG

// These strings are the names of the component types, separate from the C++ names beside them, so
// a class can be renamed without touching its string. BaseItemListUI, BaseItemUnitUI and
// BaseItemDetailUI have pure virtual methods and cannot be created themselves; an object carries a
// derived class such as DefaultItemListUI instead.
TWOROOMS_REGISTER_COMPONENT(EG::ItemMain, "ItemMain")
TWOROOMS_REGISTER_COMPONENT(EG::ItemUnit, "ItemUnit")
TWOROOMS_REGISTER_COMPONENT(EG::ItemDetail, "ItemDetail")
TWOROOMS_REGISTER_COMPONENT(EG::ItemDetailUnit, "ItemDetailUnit")
TWOROOMS_REGISTER_COMPONENT(EG::BaseItemListUI, "BaseItemListUI")
TWOROOMS_REGISTER_COMPONENT(EG::DefaultItemListUI, "DefaultItemListUI")
TWOROOMS_REGISTER_COMPONENT(EG::BaseItemUnitUI, "BaseItemUnitUI")
TWOROOMS_REGISTER_COMPONENT(EG::ItemUnitUI, "ItemUnitUI")
TWOROOMS_REGISTER_COMPONENT(EG::BaseItemDetailUI, "BaseItemDetailUI")
TWOROOMS_REGISTER_COMPONENT(EG::ItemDetailUI, "ItemDetailUI")
