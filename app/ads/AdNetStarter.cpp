/*
 * Initialises AdNet from the scene's configuration, at once when consent allows ad requests or
 * there is no engine, and otherwise after the consent service has answered.
 */
#include "app/ads/AdNetStarter.h"

#include "app/ads/AdNet.h"
#include "app/ads/AdNetConfig.h"
#include "platform/ads/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void AdNetStarter::DoInit() {
    if (!config) {
        Platform::Log::Error("AdNetStarter > no ad configuration: ads stay off");
        return;
    }
    Platform::Engine* engine = Platform::Engine::Get();
    Platform::ConsentService* consent = engine ? &engine->Ads().Consent() : nullptr;
    if (!consent || consent->CanRequestAds()) {
        AdNet::Get().Init(*config);
        return;
    }
    // Without the consent scene before it, the scene asks the consent service first.
    std::weak_ptr<void> alive = GetObject()->LifeToken();
    // The callback captures a raw this, so the life token is tested before config is touched. An
    // error doesn't stop Init, because each entity checks consent again before it requests an ad.
    consent->RequestInfoUpdate({}, [this, alive](const std::string& error) {
        if (!error.empty()) Platform::Log::Error("error consentError = " + error);
        if (!alive.expired()) AdNet::Get().Init(*config);
    });
}

}  // namespace Ember
