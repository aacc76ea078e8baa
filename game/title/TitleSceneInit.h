#pragma once
// The initialiser of "TitleScene": prepares the application settings, the save slot
// screen and the game entry, and when the player has chosen a slot leaves for the
// opening (a new game) or straight for the game scene (a continued game).
#include "app/scene/BaseSceneInit.h"

namespace Platform {
class SceneObject;
}
namespace Ember {
class AppConfig;
class GameEntry;
class JsonSave;
}  // namespace Ember

namespace Quince {

class TitleSceneResizer;

class TitleSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<TitleSceneInit>& type);
    static constexpr const char* kOpeningScene = "TitleMovieScene";
    static constexpr const char* kGameScene = "GameScene";

    // The game entry's completion action; leaves once.
    void GotoNextScene();
    // The consent button's action: reopens the advertising consent form.
    void ClickAdResetBtn();

    Ember::AppConfig* appConfig = nullptr;
    Ember::JsonSave* jsonSave = nullptr;
    Ember::GameEntry* gameEntry = nullptr;
    Platform::SceneObject* adReset = nullptr;
    TitleSceneResizer* resizer = nullptr;

protected:
    void DoInit() override;

private:
    bool leaving_ = false;
};

}  // namespace Quince
