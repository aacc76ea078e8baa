#pragma once
// The plainest touch control: runs its content-wired event when the object is
// clicked (pressed and released on it).
#include "platform/content/Event.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace Platform {

template <class T> class TypeBuilder;

class ClickEvent : public Component, public PointerClickHandler {
public:
    static void Describe(TypeBuilder<ClickEvent>& type);
    void OnPointerClick(const PointerEvent&) override { onClick.Invoke(); }

    Event onClick;
};

}  // namespace Platform
