// Content registration of the title scene's initialiser and layout.
#include "app/ads/AdNetConfig.h"
#include "app/scene/AppConfig.h"
#include "app/slots/GameEntry.h"
#include "app/slots/JsonSave.h"
#include "game/settings/GameConfig.h"
#include "game/title/TitleSceneInit.h"
#include "game/title/TitleSceneResizer.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// ClickAdResetBtn is exposed because a button in content calls it by name. GotoNextScene is not,
// since DoInit hands it to the game entry in code, and leaving_ is state of the running scene
// rather than a setting.
void TitleSceneInit::Describe(Platform::TypeBuilder<TitleSceneInit>& type) {
    type.About("Starts the title: settings, the save slot screen, the game entry and the ads.")
        .Inherit<Ember::BaseSceneInit>()
        .Field("appConfig", &TitleSceneInit::appConfig, "the app's configuration")
        .Field("jsonSave", &TitleSceneInit::jsonSave, "the save store")
        .Field("gameEntry", &TitleSceneInit::gameEntry, "the game's entry point")
        .Field("adNetConf", &TitleSceneInit::adNetConf, "the ad network's configuration")
        .Field("gameConfig", &TitleSceneInit::gameConfig, "the game's configuration")
        .Field("adReset", &TitleSceneInit::adReset, "the button that resets the ad consent")
        .Field("resizer", &TitleSceneInit::resizer, "fits the title to the display")
        .Method("ClickAdResetBtn", &TitleSceneInit::ClickAdResetBtn);
}

// Content chooses only which objects move. Their tall places are constants in the class, such as
// 0, 77, 0 for the logo, so changing the layout means changing code. Resize needs no entry because
// TitleSceneInit calls it directly.
void TitleSceneResizer::Describe(Platform::TypeBuilder<TitleSceneResizer>& type) {
    type.About("Places the title's logo and buttons for tall screens.")
        .Field("logo", &TitleSceneResizer::logo, "the logo, placed for the display")
        .Field("buttons", &TitleSceneResizer::buttons, "the buttons, placed for the display")
        .Field("newGameBtn", &TitleSceneResizer::newGameBtn, "the new game button")
        .Field("loadGameBtn", &TitleSceneResizer::loadGameBtn, "the continue button");
}

}  // namespace Quince
