/*
 * Registers a scene initialiser whose only step of its own is localising the scene.
 */
#include "app/scene/DefaultSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

void DefaultSceneInit::Describe(Platform::TypeBuilder<DefaultSceneInit>& type) { type.About("Starts a scene with no logic of its own: localises it and enters.")
        .Inherit<BaseSceneInit>(); }

void DefaultSceneInit::DoInit() {
    // With no localiser on this object the step is skipped.
    if (BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
}

}  // namespace Ember
