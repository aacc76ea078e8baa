#pragma once
// The one way to ads for the rest of the program: the title initialises it with
// the app's ad ids, the room shows and removes the banner and shows the
// interstitial, the hint store shows the rewarded ad. One per run (AdNet::Get()).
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
    static AdNet& Get();

    // Starts the network, replaces the three entities and loads the interstitial and
    // the rewarded ad (not the banner).
    void Init(const AdNetConfig& conf);
    bool DidInit() const { return banner != nullptr; }

    // For the next SetBanner; a banner on screen keeps its place.
    void SetBannerTransform(Platform::AdSize size, Platform::AdPosition position);
    void SetBanner();
    void RemoveBanner();
    void ShowInterstitial();
    void ShowReward(Action EarnRewardAction);
    bool RewardIsLoaded() const;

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

    // Drops the entities (a new run in the same process, tests).
    void Reset();

private:
    AdNet() = default;
    // Logged once per call site kind when an operation comes before Init.
    bool Ready(const char* operation) const;

    std::shared_ptr<AdNetBanner> banner;
    std::shared_ptr<AdNetInterstitial> interstitial;
    std::shared_ptr<AdNetReward> reward;
};

}  // namespace Ember
