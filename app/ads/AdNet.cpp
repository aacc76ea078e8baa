/*
 * Owns one banner, one interstitial and one rewarded entity, and passes each ad operation on to
 * the entity concerned. Init creates the three together and Reset drops them together, so a set
 * banner pointer stands for all three. Init also starts a per-frame watch, which feeds the clock
 * and the state of the network to each entity's retry. Adding listeners, placing the banner and
 * loading it need an earlier Init and log a warning without one, while showing, removing and
 * asking for state quietly do nothing or answer false.
 */
#include "app/ads/AdNet.h"

#include "app/ads/AdNetBanner.h"
#include "app/ads/AdNetConfig.h"
#include "app/ads/AdNetInterstitial.h"
#include "app/ads/AdNetReward.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Ember {

// The object depends on the engine running at the time of the call, so call Get() again each time
// instead of keeping the reference.
AdNet& AdNet::Get() {
    if (Platform::Engine* engine = Platform::Engine::Get()) return engine->Own<AdNet>();
    // Never initialised: every operation logs that it came before Init.
    static AdNet idle;
    return idle;
}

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
    // Kept only within one run of the engine (the watch of that run still going).
    const bool sameRun = watch_ && watch_.use_count() > 1;
    // The routine started by Watch holds a second reference to the token: a use count above 1
    // means that routine still exists, a count of 1 that it went with its engine. The banner test
    // must come before the id comparisons, which dereference all three entities.
    const bool same = sameRun && banner && banner->GetUnitID() == conf.BannerUnitID() &&
                      interstitial->GetUnitID() == conf.InterstitialUnitID() &&
                      reward->GetUnitID() == conf.RewardUnitID();
    if (!same) {
        // Listeners are stored inside the entities, so they go too: after an Init that replaces
        // entities, callers have to add theirs again.
        Reset();
        banner = std::make_shared<AdNetBanner>(conf.BannerUnitID());
        interstitial = std::make_shared<AdNetInterstitial>(conf.InterstitialUnitID());
        reward = std::make_shared<AdNetReward>(conf.RewardUnitID());
    }
    // LoadAd forgets the current ad before it asks for another, so without the IsReady test a
    // repeated Init would throw away an ad that is ready to show.
    if (!interstitial->IsReady()) interstitial->LoadAd();
    if (!reward->IsReady()) reward->LoadAd();
    Watch();
}

// LoadAd drops the ad it holds before it checks consent, so a ready ad goes even when the new
// answer forbids a replacement.
void AdNet::ConsentChanged() {
    if (!DidInit()) return;
    // Ads loaded under the earlier answer go; new ones are asked for under the new one.
    interstitial->LoadAd();
    reward->LoadAd();
}

void AdNet::Watch() {
    Platform::Engine* engine = Platform::Engine::Get();
    // A second Init in the same run stops here; otherwise two routines would tick the retries each
    // frame.
    if (!engine || (watch_ && watch_.use_count() > 1)) return;
    watch_ = std::make_shared<bool>(true);
    // Starts from the real state, so the first tick doesn't take a network that was there all
    // along for one that came back.
    reachable_ = engine->GetDevice().IsNetworkReachable();
    // A watch: retries wait whole seconds, and a settled window still runs a frame a second.
    engine->GetRoutines().StartWatch([token = watch_] {
        AdNet::Get().Tick();
        return true;
    });
}

void AdNet::Tick() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    const bool reachable = engine->GetDevice().IsNetworkReachable();
    // True only on the frame of the change: for unreachable, reachable, reachable it is true on
    // the second frame alone.
    const bool back = reachable && !reachable_;
    reachable_ = reachable;
    if (back) Platform::Log::Info("AdNet > the network is back: failed loads are tried now");
    const float now = engine->GetClock().UnscaledTime();
    for (BaseAdNetEntity* entity : {static_cast<BaseAdNetEntity*>(banner.get()),
                                    static_cast<BaseAdNetEntity*>(interstitial.get()),
                                    static_cast<BaseAdNetEntity*>(reward.get())}) {
        // The watch goes on after Reset, when the pointers are null.
        if (!entity) continue;
        // Must come before Tick: it sets the due time to 0, so the pending load runs in this same
        // frame.
        if (back) entity->Retry().NetworkBack();
        entity->Retry().Tick(now);
    }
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
    if (banner) banner->Remove();
}

void AdNet::ShowInterstitial() {
    if (interstitial) interstitial->Show();
}

// Without an Init the action is dropped and never runs.
void AdNet::ShowReward(Action EarnRewardAction) {
    if (reward) reward->Show(std::move(EarnRewardAction));
}

bool AdNet::RewardIsLoaded() const { return reward && reward->IsLoaded(); }

bool AdNet::BannerIsShown() const { return banner && banner->IsShown(); }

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
