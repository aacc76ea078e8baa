/*
 * Keeps at most one banner view and replaces it at each load. The view's callbacks hold the entity
 * weakly, clear the loading flag first and call the listeners last, so a listener may ask for a
 * new load. Whether a banner is still wanted decides if a failure is retried.
 */
#include "app/ads/AdNetBanner.h"

#include "platform/ads/AdService.h"
#include "platform/log/Log.h"

namespace Ember {

void AdNetBanner::DestroyBanner() {
    // A banner destroyed while it loads never answers.
    loading_ = false;
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

void AdNetBanner::Remove() {
    wanted_ = false;
    // Drops a pending retry, which would otherwise bring the banner back later.
    retry_.Reset();
    DestroyBanner();
}

void AdNetBanner::LoadAd() {
    wanted_ = true;
    if (loading_) return;
    // Comes before the consent check, so a refused request still takes the old banner down.
    DestroyBanner();
    Platform::AdService* network = Network();
    if (!network || !MayRequest()) return;
    bannerView = network->CreateBanner(unitID, adSize, adPosition);
    if (!bannerView) return;
    // Set before Load, so an answer that comes during that call can clear it.
    loading_ = true;
    std::weak_ptr<AdNetBanner> self = weak_from_this();
    bannerView->onLoaded = [self] {
        auto banner = self.lock();
        if (!banner) return;
        banner->loading_ = false;
        banner->retry_.Reset();
        InvokeAll(banner->OnSetBannerEvent);
    };
    bannerView->onFailed = [self](const std::string& error) {
        Platform::Log::Warning("AdNet > banner failed to load: " + error);
        auto banner = self.lock();
        if (!banner) return;
        banner->loading_ = false;
        if (banner->wanted_) banner->RetryLater();
        InvokeAll(banner->OnFailedSetBannerEvent);
    };
    bannerView->Load(GetRequest());
}

}  // namespace Ember
