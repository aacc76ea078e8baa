#pragma once
// Resets a set of panels to the default visibility that content gives: the listed
// default viewers shown, every other one hidden, without actions, sound or animation.
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class Viewer;

class DefaultViewer : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<DefaultViewer>& type);

    // VisibleOff on every given viewer, then VisibleOn on every default viewer, in order.
    void DisplayDefaultViewers(const std::vector<Viewer*>& viewers) const;

    std::vector<Viewer*> defaultViewers;
};

}  // namespace Ember
