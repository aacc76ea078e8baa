#pragma once
// An entry that ETButton adds for an owner's action: it keeps the action, so that the
// button can find the entry again when the same action is registered anew.
#include "app/touch/BoundAction.h"
#include "app/touch/PointerEntry.h"

namespace Ember {

struct ETButtonEntry : PointerEntry {
    ETButtonEntry(PointerEventKind kind, BoundAction action)
        : PointerEntry(kind, [action](const Platform::PointerEvent&) { action(); }), f(std::move(action)) {}

    BoundAction f;
};

}  // namespace Ember
