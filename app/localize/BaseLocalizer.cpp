/*
 * Localises everything from the scene initialiser's object down, or just this object's own subtree
 * while scene is not set.
 */
#include "app/localize/BaseLocalizer.h"

#include "app/localize/BaseLocalizeObject.h"
#include "app/scene/BaseSceneInit.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void BaseLocalizer::LocalizeAll() {
    Platform::SceneObject* root = scene ? scene->GetObject() : GetObject();
    for (BaseLocalizeObject* object : root->GetComponentsInChildren<BaseLocalizeObject>(true)) object->Localize();
}

}  // namespace Ember
