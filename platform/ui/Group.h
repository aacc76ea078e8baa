#pragma once
// Transparency and hit switch for a whole subtree: alpha multiplies down the tree;
// when blocksHits is off, pointers pass through everything under it.
#include "platform/scene/Component.h"

namespace Platform {

class Group : public Component {
public:
    float alpha = 1;
    bool blocksHits = true;
    bool interactable = true;
};

}  // namespace Platform
