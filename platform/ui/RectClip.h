#pragma once
// Clips drawing (and hits) of the object's children to its rect.
#include "platform/scene/Component.h"

namespace Platform {

template <class T> class TypeBuilder;

class RectClip : public Component {
public:
    static void Describe(Platform::TypeBuilder<RectClip>& type);
};

}  // namespace Platform
