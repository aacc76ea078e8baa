/*
 * Hit blocking lives in the object's Group, which is added on first use, even when touches are
 * being switched on.
 */
#include "app/touch/BaseTouch.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"

namespace Ember {

void BaseTouch::SetBlocksHits(bool blocks) {
    Platform::SceneObject* object = GetObject();
    if (!object) return;
    auto* group = object->GetComponent<Platform::Group>();
    if (!group) group = object->AddComponent<Platform::Group>();
    group->blocksHits = blocks;
}

}  // namespace Ember
