#pragma once
// The one way to ads for the rest of the program: the title initialises it with
// the app's ad ids, the room shows and removes the banner and shows the
// interstitial, the hint store shows the rewarded ad. One per engine (AdNet::Get(),
// the running engine's: Engine::Own), so a new engine starts with none loaded.
// Nothing is requested while the consent service says ads may not be; a failed load
// is tried again later, and at once when the network comes back (a per-frame watch
// started by Init).
#include <memory>

#include "app/Action.h"
#include "platform/ads/AdTypes.h"

namespace Ember {

struct AdNetConfig;
class AdNetBanner;
class AdNetInterstitial;
class AdNetReward;

class AdNet {
public:
    AdNet() = default;
    // The running engine's; without an engine, an idle one that only logs.
    static AdNet& Get();

    // Starts the network, makes the three entities and loads the interstitial and
    // the rewarded ad (not the banner). Entities of an earlier Init of the same run
    // with the same unit ids are kept, with their loaded ad or the load under way.
    void Init(const AdNetConfig& conf);
    // The consent answer changed (privacy options): requests stop, or start again.
    void ConsentChanged();
    bool DidInit() const { return banner != nullptr; }

    // For the next SetBanner; a banner on screen keeps its place.
    void SetBannerTransform(Platform::AdSize size, Platform::AdPosition position);
    void SetBanner();
    void RemoveBanner();
    void ShowInterstitial();
    void ShowReward(Action EarnRewardAction);
    bool RewardIsLoaded() const;
    bool BannerIsShown() const;

    void AddOnSetBannerAction(Action f);
    void AddOnFailedSetBannerAction(Action f);
    void AddOnShowInterstitialAction(Action f);
    void AddOnFailedShowInterstitialAction(Action f);
    void AddOnCloseInterstitialAction(Action f);
    void AddOnShowRewardAction(Action f);
    void AddOnFailedShowRewardAction(Action f);
    void AddOnCloseRewardAction(Action f);

    AdNetBanner* GetBanner() const { return banner.get(); }
    AdNetInterstitial* GetInterstitial() const { return interstitial.get(); }
    AdNetReward* GetReward() const { return reward.get(); }

    // Drops the entities.
    void Reset();

private:
    // Logged once per call site kind when an operation comes before Init.
    bool Ready(const char* operation) const;
    // Starts the per-frame watch of the engine in use, once.
    void Watch();
    // Ticks the entities' retries; a network that came back makes them due now.
    void Tick();

    std::shared_ptr<AdNetBanner> banner;
    std::shared_ptr<AdNetInterstitial> interstitial;
    std::shared_ptr<AdNetReward> reward;
    // Held by the watch routine too: alone here once the engine's routines are gone.
    std::shared_ptr<bool> watch_;
    bool reachable_ = true;
};

}  // namespace Ember
