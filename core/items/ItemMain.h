#pragma once
// The room's inventory: how many of each item the player holds, in which order
// they were obtained, and which one is selected. Obtaining and discarding save
// the slot's ItemData record at once and tell the list screen (BaseItemListUI on
// this object); tapping an item selects it, tapping it again opens or closes its
// detail. EscGameMain::Init initialises it after the view store. Requires a
// UnitGetter on its object.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/save/ItemData.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/items/BaseItemListUI.h"
#include "core/main/UnitStore.h"
#include "platform/audio/AudioOutput.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class EscGameMain;
class ItemDetail;
class ItemUnit;

extern template class UnitStore<ItemUnit>;

class ItemMain : public UnitStore<ItemUnit> {
public:
    static void Describe(Platform::TypeBuilder<ItemMain>& type);

    // Loads or creates the inventory. A continued game without a readable record
    // starts with defaultItems (one log line) and saves them; saved items that the
    // content no longer has, or saved amounts below 1, are left out with a log line.
    void Init(EscGameMain* root);

    // Adds amount (1 or more; anything else is refused with a log line) of item ID.
    // isAgain: the item comes back rather than being found (no obtain sound).
    void Obtain(const std::string& ID, int32_t amount, bool isAgain, bool playSound);
    void ObtainAgain(const std::string& ID, int32_t amount) { Obtain(ID, amount, true, true); }
    void ObtainSilent(const std::string& ID, int32_t amount) { Obtain(ID, amount, false, false); }
    // For content buttons: one of ID, found (with the obtain sound).
    void ObtainOne(const std::string& ID) { Obtain(ID, 1, false, true); }
    // Removes amount of item ID; an item not held is left alone; discarding as much
    // as is held, or more, removes the item (and clears the selection).
    void Discard(const std::string& ID, int32_t amount);

    // The tap on an item: selects it, or with a detail view toggles its detail.
    void Select(const std::string& ID);
    void Deselect();
    const std::string& GetSelectItemId() const {
        ++selectionUses;
        return selectID;
    }
    bool SelectIsMatch(const std::string& ID) const {
        ++selectionUses;
        return ID == selectID;
    }
    // How many times any room's selection has been asked for or dropped since the
    // start: what happens between two readings that are equal did the same whatever
    // was selected (the solver relies on it).
    static long SelectionUses() { return selectionUses; }

    int32_t GetItemAmount(const std::string& ID) const;
    int GetOwnItemAmount() const { return static_cast<int>(ownItems.size()); }
    const std::vector<ItemUnit*>& GetOwnItems() const { return ownItems; }
    const ItemUnitAmounts& GetItemList() const { return iList; }

    void OpenDetail(const std::string& ID, bool playSound);
    void CloseDetail();
    ItemDetail* GetItemDetail() const { return iDetail; }

    // Empties the inventory and clears the selection; saved; the list screen is not told.
    void ResetItems();
    void SyncAll();

    const Ember::ItemData* GetItemData() const { return itemData.get(); }
    EscGameMain* GetEGMain() const { return egMain; }

    // Content fields.
    ItemDetail* iDetail = nullptr;
    ItemAmountListGroup defaultItems{"Init Items"};
    Platform::AudioClip obtainSE;
    Platform::AudioClip selectSE;

private:
    void ToggleDetail(const std::string& ID, bool playSound);
    void SaveList();
    void RestoreList(const Ember::ItemDictionary& saved);
    BaseItemListUI* ListUI() const;

    ItemUnitAmounts iList;
    std::vector<ItemUnit*> ownItems;
    std::string selectID;
    inline static long selectionUses = 0;
    std::unique_ptr<Ember::ItemData> itemData;
    EscGameMain* egMain = nullptr;
};

}  // namespace EG
