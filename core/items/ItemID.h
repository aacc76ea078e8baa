#pragma once
// The reference to one item that gimmicks, groups and presets carry in their
// content ("itemID: Key1"). Bound to the room's inventory with SetMain; unbound
// (or once that inventory is gone) it uses the inventory found in the loaded scenes.
#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemIDType.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class ItemMain;
class ItemUnit;

class ItemID {
public:
    static void Describe(Platform::TypeBuilder<ItemID>& type);

    ItemID() = default;
    ItemID(std::string ID, ItemIDType type) : itemID(std::move(ID)), type(type) {}
    static ItemID Create() { return ItemID({}, ItemIDType::R); }
    static ItemID CreateNullable() { return ItemID({}, ItemIDType::N); }

    void SetMain(ItemMain* main);
    ItemMain* GetMain() const;

    const std::string& GetID() const { return itemID; }
    const std::string& SetID(std::string ID) { return itemID = std::move(ID); }
    void SetIDType(ItemIDType idType) { type = idType; }
    bool DefinedID() const { return !itemID.empty(); }
    ItemUnit* GetUnit() const;

    void Obtain(int amount, bool isAgain) const;
    void ObtainAgain(int amount) const { Obtain(amount, true); }
    void ObtainSilent(int amount) const;
    void Discard(int amount) const;
    void OpenDetail(bool playSound) const;
    bool SelectIsMatch() const;
    // A sync pass over this item's unit.
    void Sync() const;

    // Content checks.
    std::vector<std::string> GetItemIDs() const;
    bool HasID() const;
    bool IsEmpty() const { return type == ItemIDType::R && itemID.empty(); }
    bool NotHasID() const { return !HasID(); }

    // Content fields.
    std::string itemID;
    ItemIDType type = ItemIDType::R;

private:
    ItemMain* iMain = nullptr;
    std::weak_ptr<void> iMainAlive_;
};

}  // namespace EG
