/*
 * Forwards ad calls to three entities, one per ad kind, which Init creates together and Reset
 * drops together. Before Init, calls that set up the banner or add a listener log a warning and
 * are dropped, while those that show or remove an ad do nothing without a log. Listeners live in
 * the entities, so they must be added after Init and added again after each further Init.
 */
#include "app/ads/AdNet.h"

#include "app/ads/AdNetBanner.h"
#include "app/ads/AdNetConfig.h"
#include "app/ads/AdNetInterstitial.h"
#include "app/ads/AdNetReward.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Ember {

AdNet& AdNet::Get() {
    static AdNet instance;
    return instance;
}

// The banner pointer stands for all three, since Init and Reset set and clear them together; a
// true result therefore also covers the interstitial and reward pointers.
bool AdNet::Ready(const char* operation) const {
    if (DidInit()) return true;
    Platform::Log::Warning(std::string("AdNet > ") + operation + " before Init: nothing happens");
    return false;
}

void AdNet::Init(const AdNetConfig& conf) {
    if (Platform::Engine* engine = Platform::Engine::Get()) {
        engine->Ads().Initialize([] {});
        engine->Ads().SetPauseOnFullScreenAds(true);
    }
    // Releasing the old entities runs their destructors, so an old banner is destroyed and late
    // load answers find their weak references expired.
    Reset();
    // The entities must be owned by shared pointers: their LoadAd takes a weak reference to
    // itself, which would be empty otherwise.
    banner = std::make_shared<AdNetBanner>(conf.BannerUnitID());
    interstitial = std::make_shared<AdNetInterstitial>(conf.InterstitialUnitID());
    reward = std::make_shared<AdNetReward>(conf.RewardUnitID());
    interstitial->LoadAd();
    reward->LoadAd();
}

void AdNet::Reset() {
    banner.reset();
    interstitial.reset();
    reward.reset();
}

void AdNet::SetBannerTransform(Platform::AdSize size, Platform::AdPosition position) {
    if (Ready("SetBannerTransform")) banner->SetTransform(size, position);
}

void AdNet::SetBanner() {
    if (Ready("SetBanner")) banner->LoadAd();
}

void AdNet::RemoveBanner() {
    if (banner) banner->DestroyBanner();
}

void AdNet::ShowInterstitial() {
    if (interstitial) interstitial->Show();
}

void AdNet::ShowReward(Action EarnRewardAction) {
    if (reward) reward->Show(std::move(EarnRewardAction));
}

bool AdNet::RewardIsLoaded() const { return reward && reward->IsLoaded(); }

void AdNet::AddOnSetBannerAction(Action f) {
    if (Ready("AddOnSetBannerAction")) banner->AddOnSetBannerAction(std::move(f));
}
void AdNet::AddOnFailedSetBannerAction(Action f) {
    if (Ready("AddOnFailedSetBannerAction")) banner->AddOnFailedSetBannerAction(std::move(f));
}
void AdNet::AddOnShowInterstitialAction(Action f) {
    if (Ready("AddOnShowInterstitialAction")) interstitial->AddOnShowAction(std::move(f));
}
void AdNet::AddOnFailedShowInterstitialAction(Action f) {
    if (Ready("AddOnFailedShowInterstitialAction")) interstitial->AddOnFailedShowAction(std::move(f));
}
void AdNet::AddOnCloseInterstitialAction(Action f) {
    if (Ready("AddOnCloseInterstitialAction")) interstitial->AddOnCloseAction(std::move(f));
}
void AdNet::AddOnShowRewardAction(Action f) {
    if (Ready("AddOnShowRewardAction")) reward->AddOnShowAction(std::move(f));
}
void AdNet::AddOnFailedShowRewardAction(Action f) {
    if (Ready("AddOnFailedShowRewardAction")) reward->AddOnFailedShowAction(std::move(f));
}
void AdNet::AddOnCloseRewardAction(Action f) {
    if (Ready("AddOnCloseRewardAction")) reward->AddOnCloseAction(std::move(f));
}

}  // namespace Ember
