#pragma once
// Marks a one-shot sound played with a control id: Stop only stops its source and
// leaves the removal to the sound's own routine. No content.
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class AudioIDMarker : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<AudioIDMarker>& type);
};

}  // namespace Ember
