/*
 * Sets blocksHits on the object's Platform::Group; a group added here stays, so later calls reuse
 * it.
 */
#include "game/screens/HitSwitch.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"

namespace Quince {

void SetHitsPass(Platform::SceneObject& object, bool pass) {
    Platform::Group* group = object.GetComponent<Platform::Group>();
    if (!group) group = object.AddComponent<Platform::Group>();
    group->blocksHits = !pass;
}

}  // namespace Quince
