#include "app/scene/DefaultSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

void DefaultSceneInit::Describe(Platform::TypeBuilder<DefaultSceneInit>& type) { type.Inherit<BaseSceneInit>(); }

void DefaultSceneInit::DoInit() {
    if (BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
}

}  // namespace Ember
