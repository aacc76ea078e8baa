#pragma once
// Base of drawn interface elements: a colour and whether pointers can hit its rect.
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {

template <class T> class TypeBuilder;

class Graphic : public Component {
public:
    static void Describe(TypeBuilder<Graphic>& type);
    Color color;
    bool hitTarget = true;  // pointers stop at this element
};

}  // namespace Platform
