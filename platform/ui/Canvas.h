#pragma once
// Marks the root of an interface layer. Layers draw by sortOrder (then by scene and
// tree order); inside a layer objects draw in tree order, children over parents.
#include "platform/scene/Component.h"

namespace Platform {

template <class T> class TypeBuilder;

class Canvas : public Component {
public:
    static void Describe(TypeBuilder<Canvas>& type);
    int sortOrder = 0;
};

}  // namespace Platform
