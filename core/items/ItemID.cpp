/*
 * Turns calls on an item reference into calls on an inventory looked up at each call. Actions and
 * GetUnit go through StoreOrReport, which logs when no inventory is found and then does nothing;
 * the checks use GetMain directly and fail quietly.
 */
#include "core/items/ItemID.h"

#include "app/scene/MonoEx.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/Sync.h"
#include "platform/log/Log.h"

namespace EG {

namespace {
ItemMain* StoreOrReport(const ItemID& id) {
    ItemMain* main = id.GetMain();
    if (!main) Platform::Log::Error("ItemID > " + id.GetID() + " : 持ち物 (ItemMain) が見つからないよ");
    return main;
}
}  // namespace

void ItemID::SetMain(ItemMain* main) {
    iMain = main;
    // The weak token lets GetMain see that the inventory's object is gone without touching iMain,
    // which would then dangle. An inventory without an object gets an empty token and counts as
    // gone.
    iMainAlive_ = main && main->GetObject() ? main->GetObject()->LifeToken() : std::weak_ptr<void>{};
}

ItemMain* ItemID::GetMain() const {
    if (iMain && !iMainAlive_.expired()) return iMain;
    return Ember::MonoEx<ItemMain>::GetOnlyOneComponent();
}

ItemUnit* ItemID::GetUnit() const {
    ItemMain* main = StoreOrReport(*this);
    return main ? main->GetUnit(itemID) : nullptr;
}

void ItemID::Obtain(int amount, bool isAgain) const {
    if (ItemMain* main = StoreOrReport(*this)) main->Obtain(itemID, amount, isAgain, true);
}

void ItemID::ObtainSilent(int amount) const {
    if (ItemMain* main = StoreOrReport(*this)) main->Obtain(itemID, amount, false, false);
}

void ItemID::Discard(int amount) const {
    if (ItemMain* main = StoreOrReport(*this)) main->Discard(itemID, amount);
}

void ItemID::OpenDetail(bool playSound) const {
    if (ItemMain* main = StoreOrReport(*this)) main->OpenDetail(itemID, playSound);
}

// An empty itemID matches while nothing is selected, because the inventory compares it with its
// empty selectID.
bool ItemID::SelectIsMatch() const {
    ItemMain* main = GetMain();
    return main && main->SelectIsMatch(itemID);
}

void ItemID::Sync() const {
    if (ItemUnit* unit = GetUnit()) Sync::EGSync(unit->GetObject());
}

std::vector<std::string> ItemID::GetItemIDs() const {
    ItemMain* main = GetMain();
    return main ? main->GetUnitIDs() : std::vector<std::string>{};
}

bool ItemID::HasID() const {
    ItemMain* main = GetMain();
    if (!main) return false;
    // An empty ID passes even when the type is R; IsEmpty is the check that reports that case.
    if (type == ItemIDType::X || itemID.empty()) return true;
    return main->HasUnit(itemID);
}

}  // namespace EG
