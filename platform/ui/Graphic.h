#pragma once
// Base of drawn interface elements: a colour and whether pointers can hit its rect.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {

class Graphic : public Component {
public:
    Color color;
    bool hitTarget = true;  // pointers stop at this element
};

}  // namespace Platform
