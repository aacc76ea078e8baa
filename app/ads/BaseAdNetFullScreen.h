#pragma once
// What the interstitial and rewarded kinds of AdNet share: one loaded ad and one
// load at a time, a new load after the ad closes or fails to open, and a failed load
// tried again later (AdRetry).
#include <memory>

#include "app/ads/BaseAdNetEntity.h"
#include "platform/ads/AdService.h"
#include "platform/ads/FullScreenAd.h"

namespace Ember {

class BaseAdNetFullScreen : public BaseAdNetEntity, public std::enable_shared_from_this<BaseAdNetFullScreen> {
public:
    using BaseAdNetEntity::BaseAdNetEntity;
    ~BaseAdNetFullScreen() override { Forget(); }

    // Forgets the current ad and asks the network for a new one.
    void LoadAd() override;
    // A loaded ad that the network says can be shown.
    bool IsReady() const { return ad_ && ad_->CanShow(); }

    void AddOnShowAction(Action f) { OnShowEvent.push_back(std::move(f)); }
    void AddOnFailedShowAction(Action f) { OnFailedShowEvent.push_back(std::move(f)); }
    void AddOnCloseAction(Action f) { OnCloseEvent.push_back(std::move(f)); }

    AdNetEvent OnShowEvent;
    AdNetEvent OnFailedShowEvent;
    AdNetEvent OnCloseEvent;

protected:
    // Shows the ready ad (the reward action only for rewarded ads); false when none is ready.
    bool ShowLoaded(Action onReward);
    const std::shared_ptr<Platform::FullScreenAd>& Loaded() const { return ad_; }

private:
    virtual void RequestLoad(Platform::AdService& network, Platform::AdService::LoadCallback done) = 0;
    void Keep(std::shared_ptr<Platform::FullScreenAd> ad);
    void Forget();

    std::shared_ptr<Platform::FullScreenAd> ad_;
    int loadNo_ = 0;
};

}  // namespace Ember
