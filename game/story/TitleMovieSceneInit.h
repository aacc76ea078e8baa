#pragma once
// The initialiser of "TitleMovieScene", the opening: once the scene's entering
// transition has finished it shows the skip button and starts the opening talk;
// finishing the talk or skipping it from the dialog leaves for the game scene.
#include "app/scene/BaseSceneInit.h"

namespace Platform {
class SceneObject;
}
namespace Ember {
class Modal;
}

namespace Quince {

class MovieSceneResizer;
class TitleTalkWindow;

// The scene must carry a scene transition: the talk starts when its entering ends.
class TitleMovieSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<TitleMovieSceneInit>& type);
    static constexpr const char* kGameScene = "GameScene";

    // Leaves forwards for the game scene, once.
    void GotoGameScene();

    Platform::SceneObject* skipBtn = nullptr;
    Ember::Modal* skipModal = nullptr;
    TitleTalkWindow* titleTalkWindow = nullptr;
    MovieSceneResizer* resizer = nullptr;

protected:
    void DoInit() override;

private:
    void StartTalk();
    bool leaving_ = false;
};

}  // namespace Quince
