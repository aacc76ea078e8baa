#pragma once
// Content-wired reactions of a button: listeners run on pointer down (PushEvent) and
// on click (ClickEvent). ETButton binds them when it is created.
#include "platform/content/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class ButtonEvent : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<ButtonEvent>& type);

    Platform::Event& GetPushEvent() { return PushEvent; }
    Platform::Event& GetClickEvent() { return ClickEvent; }

    Platform::Event PushEvent;
    Platform::Event ClickEvent;
};

}  // namespace Ember
