#pragma once
// Marks the root of an interface layer. Layers draw by sortOrder (then by scene and
// tree order); inside a layer objects draw in tree order, children over parents.
#include "platform/scene/Component.h"

namespace Platform {

class Canvas : public Component {
public:
    int sortOrder = 0;
};

}  // namespace Platform
