/*
 * Gives the ad kinds their shared steps: building a request, checking consent, scheduling a retry
 * and calling listeners, with the network and clock looked up from the running engine at each use.
 */
#include "app/ads/BaseAdNetEntity.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

using Platform::Log;

namespace Ember {

void InvokeAll(const AdNetEvent& event) {
    // A listener may add listeners: walk a copy.
    AdNetEvent listeners = event;
    for (const Action& listener : listeners) Run(listener);
}

Platform::AdRequest BaseAdNetEntity::GetRequest() const {
    Platform::AdRequest request;
    Platform::AdService* network = Network();
    // Without a network the request falls back to non-personalised.
    request.nonPersonalised = !network || !network->Consent().AdsPersonalised();
    return request;
}

bool BaseAdNetEntity::MayRequest() {
    Platform::AdService* network = Network();
    if (network && network->Consent().CanRequestAds()) {
        // Rearms the message, so a refusal after a permitted request is logged again.
        refusalLogged_ = false;
        return true;
    }
    if (!refusalLogged_) Platform::Log::Info("AdNet > " + unitID + ": consent does not allow ad requests");
    refusalLogged_ = true;
    return false;
}

void BaseAdNetEntity::RetryLater() {
    // Logged before Failed, which doubles the wait: the first failure reports 10 s and leaves 20 s
    // for the next. Capturing this is sound because the entity owns retry_, and the stored
    // function goes with it.
    Log::Info("AdNet > " + unitID + " is tried again in " + std::to_string(static_cast<int>(retry_.NextWait())) + " s");
    retry_.Failed(Now(), [this] { LoadAd(); });
}

float BaseAdNetEntity::Now() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? engine->GetClock().UnscaledTime() : 0;
}

Platform::AdService* BaseAdNetEntity::Network() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? &engine->Ads() : nullptr;
}

}  // namespace Ember
