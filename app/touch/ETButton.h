#pragma once
// The usual touch control, built on the object's PointerEntryList; owners set its
// actions, content adds press animation, sounds and events as sibling components.
#include "app/touch/BaseTouch.h"
#include "app/touch/PointerEntry.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class PointerEntryList;

// When created it binds its siblings first; owners' actions follow. One action is
// registered at most once, for one kind: registering it again moves it to the new
// kind and to the end of the list.
class ETButton : public BaseTouch {
public:
    static void Describe(Platform::TypeBuilder<ETButton>& type);

    void Awake() override { EnsureCreated(); }

    void SetTouchAction(BoundAction f) override { SetAction(std::move(f), PointerEventKind::PointerDown); }
    void SetClickAction(BoundAction f) override { SetAction(std::move(f), PointerEventKind::PointerClick); }
    void SetRolloverAction(BoundAction f) override { SetAction(std::move(f), PointerEventKind::PointerEnter); }
    void SetRolloutAction(BoundAction f) override { SetAction(std::move(f), PointerEventKind::PointerExit); }

    // Registers f for one kind, first removing the last entry of an equal action. An
    // empty action registers nothing.
    void SetAction(BoundAction f, PointerEventKind kind);
    // Empties the whole entry list, the sibling bindings included.
    void RemoveAllActions();

    // Bind the sibling components (done once at creation; each call adds the entries again).
    void SetMovieAction();
    void SetAudioAction();
    void SetEventAction();

    PointerEntryList* Entries();

protected:
    // The creation step: the sibling bindings come first in the list, also when an owner
    // registers an action before the object was ever active.
    void EnsureCreated();

private:
    bool created_ = false;
};

}  // namespace Ember
