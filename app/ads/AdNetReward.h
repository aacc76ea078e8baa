#pragma once
// The rewarded kind of AdNet, which the hint store shows to unlock a hint.
#include "app/ads/BaseAdNetFullScreen.h"

namespace Ember {

class AdNetReward : public BaseAdNetFullScreen {
public:
    using BaseAdNetFullScreen::BaseAdNetFullScreen;

    // EarnRewardAction runs once the player has earned the reward; nothing happens
    // (and it never runs) when no rewarded ad is ready or the ad is closed early.
    void Show(Action EarnRewardAction) { ShowLoaded(std::move(EarnRewardAction)); }
    bool IsLoaded() const { return IsReady(); }
    const std::shared_ptr<Platform::FullScreenAd>& rewardAd() const { return Loaded(); }

private:
    void RequestLoad(Platform::AdService& network, Platform::AdService::LoadCallback done) override {
        network.LoadRewarded(unitID, GetRequest(), std::move(done));
    }
};

}  // namespace Ember
