/*
 * Holds the inventory in two parallel stores, iList with the amounts and ownItems with the order
 * of obtaining, and keeps both in step with the saved record and the list screen. Init fills them
 * from the record or the defaults; Obtain and Discard then change them, save, and only after that
 * tell the screen. Taps arrive through the action each unit gets in Init and end in Select, which
 * moves selectID or hands over to the detail view.
 */
#include "core/items/ItemMain.h"

#include <algorithm>

#include "core/items/ItemDetail.h"
#include "core/items/ItemUnit.h"
#include "core/main/GameDefaults.h"
#include "core/main/RoomSound.h"
#include "core/main/Sync.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace EG {

template class UnitStore<ItemUnit>;

using Platform::Log;

BaseItemListUI* ItemMain::ListUI() const { return GetComponent<BaseItemListUI>(); }

void ItemMain::Init(EscGameMain* root) {
    egMain = root;
    defaultItems.SetMain(this);
    const int32_t slot = GameDefaults::SaveSlotNo();
    itemData = std::make_unique<Ember::ItemData>(slot);
    bool loaded = false;
    if (GameDefaults::IsContinue()) {
        if (std::unique_ptr<Ember::ItemData> record = itemData->Load(Platform::Engine::Get()->Files())) {
            itemData = std::move(record);
            itemData->saveSlotNo = slot;
            // A record can load without a dictionary; an empty one keeps the dereference for
            // RestoreList valid.
            if (!itemData->data) itemData->data.emplace();
            loaded = true;
        } else {
            Log::Warning("ItemMain > スロット" + std::to_string(slot) + "のItemDataが読めないので最初の持ち物で始めるよ");
        }
    }
    if (!loaded) {
        itemData->data = defaultItems.GetDictionary();
        itemData->Save(Platform::Engine::Get()->Files());
    }

    for (ItemUnit* unit : GetUnits()) {
        const std::string id = unit->GetUnitID();
        unit->SetTriggerAction([this, id] { Select(id); });
        Sync::EGSync(unit->GetObject());
    }
    RestoreList(*itemData->data);

    if (BaseItemListUI* list = ListUI()) {
        list->Init(root);
        // Needs the iList that RestoreList has just filled.
        list->ShowInitItem(GetUnits(), iList);
    }
    if (iDetail) iDetail->Init(root);
}

void ItemMain::RestoreList(const Ember::ItemDictionary& saved) {
    for (const auto& [id, amount] : saved) {
        ItemUnit* unit = FindUnit(id);
        // Drops an ID with no unit, an amount of 0 or less, and a unit already restored. Nothing
        // is saved here, so a loaded record keeps the dropped entries until the next SaveList.
        if (!unit || amount < 1 || iList.ContainsKey(unit)) {
            Log::Warning("ItemMain > 保存されたアイテム " + id + " (" + std::to_string(amount) + "個) は使えないので外すよ");
            continue;
        }
        iList.Add(unit, amount);
        ownItems.push_back(unit);
    }
}

void ItemMain::Obtain(const std::string& ID, int32_t amount, bool isAgain, bool playSound) {
    if (amount < 1) {
        Log::Error("ItemMain > " + ID + " を" + std::to_string(amount) + "個は手に入れられないよ");
        return;
    }
    ItemUnit* unit = GetUnit(ID);
    if (!unit) return;
    const bool held = iList.ContainsKey(unit);
    if (held) {
        *iList.Find(unit) += amount;
    } else {
        iList.Add(unit, amount);
        ownItems.push_back(unit);
        Sync::EGSync(unit->GetObject());
    }
    SaveList();
    if (!isAgain && playSound) PlayRoomSound(egMain, obtainSE);
    if (BaseItemListUI* list = ListUI()) {
        if (held) {
            list->IncreaseUnit(unit, amount, isAgain);
        } else {
            list->ShowUnit(unit, isAgain);
            // ShowUnit stands for the first piece, so only the rest is added: 3 obtained gives
            // ShowUnit and an increase of 2, 1 gives an increase of 0.
            list->IncreaseUnit(unit, amount - 1, true);
        }
    }
}

void ItemMain::Discard(const std::string& ID, int32_t amount) {
    if (amount < 1) {
        Log::Error("ItemMain > " + ID + " を" + std::to_string(amount) + "個は捨てられないよ");
        return;
    }
    ItemUnit* unit = GetUnit(ID);
    if (!unit) return;
    int32_t* held = iList.Find(unit);
    if (!held) return;
    // Decided before Remove, after which held must not be read. With 3 held, discarding 5 removes
    // the item, discarding 2 leaves 1.
    const bool leaves = amount >= *held;
    if (leaves) {
        // Clears the selection even when another item is the selected one.
        Deselect();
        iList.Remove(unit);
        ownItems.erase(std::remove(ownItems.begin(), ownItems.end(), unit), ownItems.end());
    } else {
        *held -= amount;
    }
    SaveList();
    if (BaseItemListUI* list = ListUI()) {
        if (leaves)
            list->HideUnit(unit);
        else
            list->DecreaseUnit(unit, amount);
    }
}

void ItemMain::SaveList() {
    Ember::ItemDictionary saved;
    for (const auto& [unit, amount] : iList) saved.Add(unit->GetUnitID(), amount);
    if (!itemData) return;
    itemData->data = std::move(saved);
    itemData->Save(Platform::Engine::Get()->Files());
}

void ItemMain::Select(const std::string& ID) {
    // Counted before any check, so a tap that is refused below counts as well.
    ++selectionUses;
    if (!selectID.empty() && ID == selectID) {
        if (iDetail) {
            ToggleDetail(ID, true);
            return;
        }
        ItemUnit* unit = FindUnit(ID);
        selectID.clear();
        if (unit) unit->Deselect();
        PlayRoomSound(egMain, selectSE);
        return;
    }
    ItemUnit* unit = GetUnit(ID);
    if (!unit) return;
    if (!iList.ContainsKey(unit)) {
        Log::Error("ItemMain > 持っていないアイテム " + ID + " は選べないよ");
        return;
    }
    ItemUnit* previous = selectID.empty() ? nullptr : FindUnit(selectID);
    // Changed before the units are told, so an action run by Deselect or Select already reads the
    // new ID.
    selectID = ID;
    if (previous) previous->Deselect();
    unit->Select();
    PlayRoomSound(egMain, selectSE);
}

void ItemMain::ToggleDetail(const std::string& ID, bool playSound) {
    if (iDetail->IsOn() && iDetail->GetNowID() == ID)
        iDetail->CloseDetail(playSound);
    else
        iDetail->OpenDetail(ID, playSound);
}

void ItemMain::Deselect() {
    // Returns before counting: with nothing selected, selectionUses stays as it was.
    if (selectID.empty()) return;
    ++selectionUses;
    ItemUnit* unit = FindUnit(selectID);
    selectID.clear();
    if (unit) unit->Deselect();
}

int32_t ItemMain::GetItemAmount(const std::string& ID) const {
    for (const auto& [unit, amount] : iList)
        if (unit->GetUnitID() == ID) return amount;
    return 0;
}

void ItemMain::OpenDetail(const std::string& ID, bool playSound) {
    if (iDetail) iDetail->OpenDetail(ID, playSound);
}

void ItemMain::CloseDetail() {
    if (iDetail) iDetail->CloseDetail(true);
}

void ItemMain::ResetItems() {
    Deselect();
    iList.Clear();
    ownItems.clear();
    SaveList();
}

void ItemMain::SyncAll() {
    // A copy, because a sync that obtains or discards items would change ownItems during the loop.
    std::vector<ItemUnit*> held = ownItems;
    for (ItemUnit* unit : held) Sync::EGSync(unit->GetObject());
}

}  // namespace EG
