#pragma once
// The interstitial kind of AdNet, shown when a saved game is continued.
#include "app/ads/BaseAdNetFullScreen.h"

namespace Ember {

class AdNetInterstitial : public BaseAdNetFullScreen {
public:
    using BaseAdNetFullScreen::BaseAdNetFullScreen;

    // Nothing happens when no interstitial is ready.
    void Show() { ShowLoaded(nullptr); }
    const std::shared_ptr<Platform::FullScreenAd>& interstitialAd() const { return Loaded(); }

private:
    void RequestLoad(Platform::AdService& network, Platform::AdService::LoadCallback done) override {
        network.LoadInterstitial(unitID, GetRequest(), std::move(done));
    }
};

}  // namespace Ember
