/*
 * Everything the button reacts to is an entry in the object's PointerEntryList. Creation adds
 * entries for the sibling components present at that moment, and SetAction then appends the
 * owners' actions. Both SetAction and RemoveAllActions run the creation step first, so the order
 * holds even if they are called before Awake.
 */
#include "app/touch/ETButton.h"

#include <memory>

#include "app/touch/BaseTouchAudio.h"
#include "app/touch/BaseTouchMovie.h"
#include "app/touch/ButtonEvent.h"
#include "app/touch/ETButtonEntry.h"
#include "app/touch/PointerEntryList.h"
#include "platform/scene/SceneObject.h"

namespace Ember {
namespace {

// A plain entry that runs something on a sibling component found when the event comes.
template <class Sibling, class F>
std::shared_ptr<PointerEntry> SiblingEntry(PointerEventKind kind, Platform::SceneObject* object, F call) {
    // The sibling is looked up at each event, so one removed after binding is skipped. The
    // captured object pointer is not owned and must be valid whenever the entry runs.
    return std::make_shared<PointerEntry>(kind, [object, call](const Platform::PointerEvent&) {
        if (Sibling* sibling = object->GetComponent<Sibling>()) call(*sibling);
    });
}

}  // namespace

PointerEntryList* ETButton::Entries() { return GetObject() ? PointerEntryList::On(*GetObject()) : nullptr; }

void ETButton::EnsureCreated() {
    // Without an object the flag stays false, so a later call can still do the binding.
    if (created_ || !GetObject()) return;
    created_ = true;
    Platform::SceneObject* object = GetObject();
    if (object->GetComponent<BaseTouchMovie>()) SetMovieAction();
    if (object->GetComponent<BaseTouchAudio>()) SetAudioAction();
    if (object->GetComponent<ButtonEvent>()) SetEventAction();
}

// Equality ignores the kind: an action set for pointer down and then for click ends up on click
// only. Actions made from a bare lambda equal only their own copies, so setting a newly written
// one adds another entry.
void ETButton::SetAction(BoundAction f, PointerEventKind kind) {
    EnsureCreated();
    PointerEntryList* list = Entries();
    if (!list || !f) return;
    const PointerEntry* last = nullptr;
    for (const auto& entry : list->entries)
        if (auto* own = dynamic_cast<const ETButtonEntry*>(entry.get()); own && own->f == f) last = own;
    // Removal waits until the loop is over, because changing the list inside it would upset the
    // iteration.
    if (last) list->Remove(last);
    list->Add(std::make_shared<ETButtonEntry>(kind, std::move(f)));
}

void ETButton::RemoveAllActions() {
    // Creation must come before clearing; otherwise a later Awake or SetAction would bring the
    // sibling bindings back into the emptied list.
    EnsureCreated();
    if (PointerEntryList* list = Entries()) list->Clear();
}

void ETButton::SetMovieAction() {
    PointerEntryList* list = Entries();
    if (!list) return;
    Platform::SceneObject* o = GetObject();
    list->Add(SiblingEntry<BaseTouchMovie>(PointerEventKind::PointerDown, o, [](auto& m) { m.PlayPushMovie(); }));
    list->Add(SiblingEntry<BaseTouchMovie>(PointerEventKind::PointerClick, o, [](auto& m) { m.PlayReleaseMovie(); }));
    list->Add(SiblingEntry<BaseTouchMovie>(PointerEventKind::PointerEnter, o, [](auto& m) { m.PlayRollOverMovie(); }));
    list->Add(SiblingEntry<BaseTouchMovie>(PointerEventKind::PointerExit, o, [](auto& m) { m.PlayRollOutMovie(); }));
}

void ETButton::SetAudioAction() {
    PointerEntryList* list = Entries();
    if (!list) return;
    Platform::SceneObject* o = GetObject();
    list->Add(SiblingEntry<BaseTouchAudio>(PointerEventKind::PointerDown, o, [](auto& a) { a.PlayPushAudio(); }));
    list->Add(SiblingEntry<BaseTouchAudio>(PointerEventKind::PointerClick, o, [](auto& a) { a.PlayReleaseAudio(); }));
}

void ETButton::SetEventAction() {
    PointerEntryList* list = Entries();
    if (!list) return;
    Platform::SceneObject* o = GetObject();
    list->Add(SiblingEntry<ButtonEvent>(PointerEventKind::PointerDown, o, [](auto& e) { e.GetPushEvent().Invoke(); }));
    list->Add(SiblingEntry<ButtonEvent>(PointerEventKind::PointerClick, o, [](auto& e) { e.GetClickEvent().Invoke(); }));
}

}  // namespace Ember
