#pragma once
// Transparency and hit switch for a whole subtree: alpha multiplies down the tree;
// when blocksHits is off, pointers pass through everything under it; when interactable
// is off, the subtree still catches pointers but none of its controls hears them.
#include "platform/scene/Component.h"

namespace Platform {

template <class T> class TypeBuilder;

class Group : public Component {
public:
    static void Describe(TypeBuilder<Group>& type);
    float alpha = 1;
    bool blocksHits = true;
    bool interactable = true;
};

}  // namespace Platform
