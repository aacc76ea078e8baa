#pragma once
// A scene initialiser for scenes with no logic of their own: it localises the scene
// and enters. Used by simple screens and development scenes.
#include "app/scene/BaseSceneInit.h"

namespace Ember {

class DefaultSceneInit : public BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<DefaultSceneInit>& type);

protected:
    void DoInit() override;
};

}  // namespace Ember
