#pragma once
// The initialiser of "ATTScene", the first scene of the run: it keeps the tracking
// permission window hidden, localises the scene and runs the consent flow, which
// ends by loading "TitleScene" whatever the answers.
#include "app/scene/BaseSceneInit.h"

namespace Platform {
class SceneObject;
}
namespace Ember {
class GDPR;
}

namespace Quince {

class ATTScene : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<ATTScene>& type);

    // The tracking-permission explanation window; shrunk to nothing on this platform.
    Platform::SceneObject* window = nullptr;
    Ember::GDPR* gdpr = nullptr;

protected:
    void DoInit() override;
};

}  // namespace Quince
