#pragma once
// Marks a one-shot sound played with a control id: Stop only stops its source and
// leaves the removal to the sound's own routine. No content.
#include "platform/scene/Component.h"

namespace Ember {

class AudioIDMarker : public Platform::Component {};

}  // namespace Ember
