#pragma once
// The initialiser of "TitleScene": prepares the application settings, the save slot
// screen and the game entry, starts the ads (the banner itself is shown only in the
// game) and the settings panel, offers the consent form again where the consent
// service asks for it, and when the player has chosen a slot leaves for the opening
// (a new game) or straight for the game scene (a continued game).
#include <memory>

#include "app/scene/BaseSceneInit.h"

namespace Platform {
class SceneObject;
}
namespace Ember {
struct AdNetConfig;
class AppConfig;
class GameEntry;
class JsonSave;
}  // namespace Ember

namespace Quince {

class GameConfig;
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
    std::shared_ptr<const Ember::AdNetConfig> adNetConf;
    GameConfig* gameConfig = nullptr;
    Platform::SceneObject* adReset = nullptr;
    TitleSceneResizer* resizer = nullptr;

protected:
    void DoInit() override;

private:
    void StartAds();
    bool leaving_ = false;
};

}  // namespace Quince
