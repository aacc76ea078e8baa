/*
 * Keeps at most one banner view and replaces it at each load, passing the network's answer on to
 * the listeners through weak references to this object.
 */
#include "app/ads/AdNetBanner.h"

#include "platform/ads/AdService.h"
#include "platform/log/Log.h"

namespace Ember {

void AdNetBanner::DestroyBanner() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

void AdNetBanner::LoadAd() {
    // Runs before the network check, so the old banner goes even when no new one can be made.
    DestroyBanner();
    Platform::AdService* network = Network();
    if (!network) return;
    bannerView = network->CreateBanner(unitID, adSize, adPosition);
    if (!bannerView) return;
    std::weak_ptr<AdNetBanner> self = weak_from_this();
    bannerView->onLoaded = [self] {
        if (auto banner = self.lock()) InvokeAll(banner->OnSetBannerEvent);
    };
    bannerView->onFailed = [self](const std::string& error) {
        Platform::Log::Warning("AdNet > banner failed to load: " + error);
        if (auto banner = self.lock()) InvokeAll(banner->OnFailedSetBannerEvent);
    };
    // Comes last, so that both handlers are in place whenever the answer arrives.
    bannerView->Load(GetRequest());
}

}  // namespace Ember
