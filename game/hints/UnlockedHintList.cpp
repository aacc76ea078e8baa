/*
 * Keeps one list reachable for the whole program through a global pointer paired with its owner's
 * life token, so that a list whose owner has gone is no longer handed out.
 */
#include "game/hints/UnlockedHintList.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Quince {
namespace {
UnlockedHintList* g_current = nullptr;
std::weak_ptr<void> g_owner;
}  // namespace

UnlockedHintList::~UnlockedHintList() {
    // A newer list may have attached since, and its registration must survive this destructor.
    if (g_current == this) g_current = nullptr;
}

bool UnlockedHintList::Contains(const std::string& hintID) const {
    return std::find(hintIDs_.begin(), hintIDs_.end(), hintID) != hintIDs_.end();
}

void UnlockedHintList::Attach(const Platform::SceneObject& owner) {
    g_current = this;
    g_owner = owner.LifeToken();
}

UnlockedHintList* UnlockedHintList::Current() { return g_current && !g_owner.expired() ? g_current : nullptr; }

}  // namespace Quince
