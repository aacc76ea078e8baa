/*
 * Finds or adds an object's list, drops entries by identity and runs the entries that match a
 * pointer event, skipping null ones.
 */
#include "app/touch/PointerEntryList.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Ember {

PointerEntryList* PointerEntryList::On(Platform::SceneObject& object) {
    if (auto* list = object.GetComponent<PointerEntryList>()) return list;
    return object.AddComponent<PointerEntryList>();
}

bool PointerEntryList::Remove(const PointerEntry* entry) {
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.get() == entry; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

void PointerEntryList::Invoke(PointerEventKind kind, const Platform::PointerEvent& event) const {
    std::vector<std::shared_ptr<PointerEntry>> snapshot;
    for (const auto& entry : entries)
        if (entry && entry->kind == kind) snapshot.push_back(entry);
    // The token is taken before any listener runs, since afterwards this component may be gone;
    // the loop then reads no member. Without an object the token is empty and counts as expired,
    // so nothing runs.
    std::weak_ptr<void> alive = GetObject() ? GetObject()->LifeToken() : std::weak_ptr<void>{};
    for (const auto& entry : snapshot) {
        if (alive.expired()) return;  // a listener destroyed the object
        if (entry->listener) entry->listener(event);
    }
}

}  // namespace Ember
