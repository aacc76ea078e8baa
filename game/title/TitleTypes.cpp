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

void TitleSceneInit::Describe(Platform::TypeBuilder<TitleSceneInit>& type) {
    type.Inherit<Ember::BaseSceneInit>()
        .Field("appConfig", &TitleSceneInit::appConfig)
        .Field("jsonSave", &TitleSceneInit::jsonSave)
        .Field("gameEntry", &TitleSceneInit::gameEntry)
        .Field("adNetConf", &TitleSceneInit::adNetConf)
        .Field("gameConfig", &TitleSceneInit::gameConfig)
        .Field("adReset", &TitleSceneInit::adReset)
        .Field("resizer", &TitleSceneInit::resizer)
        .Method("ClickAdResetBtn", &TitleSceneInit::ClickAdResetBtn);
}

void TitleSceneResizer::Describe(Platform::TypeBuilder<TitleSceneResizer>& type) {
    type.Field("logo", &TitleSceneResizer::logo)
        .Field("buttons", &TitleSceneResizer::buttons)
        .Field("newGameBtn", &TitleSceneResizer::newGameBtn)
        .Field("loadGameBtn", &TitleSceneResizer::loadGameBtn);
}

}  // namespace Quince
