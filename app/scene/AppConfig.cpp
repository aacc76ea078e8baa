/*
 * Pushes the frame rate and multi-touch setting from the shared app data to the engine's device.
 * The static initOnce lets only the first Init call of the run through, whichever AppConfig makes
 * it, and Awake calls Init only when initOnAwake is set.
 */
#include "app/scene/AppConfig.h"

#include "app/localize/BaseLocalizer.h"
#include "app/localize/Localizer.h"
#include "app/scene/ScriptableAppData.h"
#include "platform/engine/Engine.h"

namespace Ember {

bool AppConfig::initOnce = false;

void AppConfig::Awake() {
    if (initOnAwake) Init();
}

void AppConfig::Init() {
    if (initOnce) return;
    initOnce = true;
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine || !appData) return;
    engine->GetDevice().SetTargetFrameRate(appData->frameRate);
    engine->GetDevice().SetMultiTouch(appData->enableMultiTouch);
}

std::string ScriptableAppData::GetAppName(const BaseLocalizer* localizer) const {
    bool japanese = localizer ? localizer->LangIsJP() : Localizer::DeviceIsJP();
    return japanese ? appName : appNameEn;
}

}  // namespace Ember
