#pragma once
// The per-object list of pointer event entries that ETButton and ETDrag build on;
// they add it to their object when it is missing.
#include <memory>
#include <vector>

#include "app/touch/PointerEntry.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

// It takes the object's pointer down, up, click, enter and exit, and runs the entries
// of the matching kind in list order.
class PointerEntryList : public Platform::Component,
                         public Platform::PointerDownHandler,
                         public Platform::PointerUpHandler,
                         public Platform::PointerClickHandler,
                         public Platform::PointerEnterHandler,
                         public Platform::PointerExitHandler {
public:
    static void Describe(Platform::TypeBuilder<PointerEntryList>& type);
    // The list on the object, added when the object has none.
    static PointerEntryList* On(Platform::SceneObject& object);

    void Add(std::shared_ptr<PointerEntry> entry) { entries.push_back(std::move(entry)); }
    // Removes that one entry (by identity); false when it is not listed.
    bool Remove(const PointerEntry* entry);
    void Clear() { entries.clear(); }
    // Runs the listeners of the kind, in list order, from a snapshot: a listener may
    // change the list, and entries it removes still finish this event.
    void Invoke(PointerEventKind kind, const Platform::PointerEvent& event) const;

    void OnPointerDown(const Platform::PointerEvent& e) override { Invoke(PointerEventKind::PointerDown, e); }
    void OnPointerUp(const Platform::PointerEvent& e) override { Invoke(PointerEventKind::PointerUp, e); }
    void OnPointerClick(const Platform::PointerEvent& e) override { Invoke(PointerEventKind::PointerClick, e); }
    void OnPointerEnter(const Platform::PointerEvent& e) override { Invoke(PointerEventKind::PointerEnter, e); }
    void OnPointerExit(const Platform::PointerEvent& e) override { Invoke(PointerEventKind::PointerExit, e); }

    std::vector<std::shared_ptr<PointerEntry>> entries;
};

}  // namespace Ember
