#pragma once
// One entry of a PointerEntryList: the pointer event it answers and the listener
// that runs then. Controls derive their own entries to find them again later.
#include <functional>

#include "platform/input/PointerHandler.h"

namespace Ember {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick, PointerEnter, PointerExit };

struct PointerEntry {
    PointerEntry() = default;
    PointerEntry(PointerEventKind kind, std::function<void(const Platform::PointerEvent&)> listener)
        : kind(kind), listener(std::move(listener)) {}
    virtual ~PointerEntry() = default;

    PointerEventKind kind = PointerEventKind::PointerClick;
    std::function<void(const Platform::PointerEvent&)> listener;
};

}  // namespace Ember
