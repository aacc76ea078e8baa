#pragma once
// Clips drawing (and hits) of the object's children to its rect.
#include "platform/scene/Component.h"

namespace Platform {

class RectClip : public Component {};

}  // namespace Platform
