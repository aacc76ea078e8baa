#pragma once
// The banner kind of AdNet: makes a new banner at each LoadAd with the recorded
// size and position, and tells its listeners whether it loaded. A banner that fails
// to load is tried again later (AdRetry) until it is removed.
#include <memory>

#include "app/ads/BaseAdNetEntity.h"
#include "platform/ads/BannerAd.h"

namespace Ember {

class AdNetBanner : public BaseAdNetEntity, public std::enable_shared_from_this<AdNetBanner> {
public:
    using BaseAdNetEntity::BaseAdNetEntity;
    ~AdNetBanner() override { DestroyBanner(); }

    // Destroys the banner on screen, then creates and loads a new one; while one is
    // loading, that one goes on.
    void LoadAd() override;
    void DestroyBanner();
    // Takes the banner off and wants none until the next LoadAd.
    void Remove();
    void SetTransform(Platform::AdSize size, Platform::AdPosition position) {
        adSize = size;
        adPosition = position;
    }
    void AddOnSetBannerAction(Action f) { OnSetBannerEvent.push_back(std::move(f)); }
    void AddOnFailedSetBannerAction(Action f) { OnFailedSetBannerEvent.push_back(std::move(f)); }
    bool HasBanner() const { return bannerView != nullptr; }
    bool IsShown() const { return bannerView && bannerView->IsShown(); }

    std::shared_ptr<Platform::BannerAd> bannerView;
    Platform::AdSize adSize;
    Platform::AdPosition adPosition = Platform::AdPosition::Bottom;
    AdNetEvent OnSetBannerEvent;
    AdNetEvent OnFailedSetBannerEvent;

private:
    bool wanted_ = false;
};

}  // namespace Ember
