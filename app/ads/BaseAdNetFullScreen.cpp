#include "app/ads/BaseAdNetFullScreen.h"

#include "platform/log/Log.h"

namespace Ember {

void BaseAdNetFullScreen::Forget() {
    if (!ad_) return;
    // The network may still call the old ad's listeners while it closes: unhook them.
    ad_->onOpened = nullptr;
    ad_->onClosed = nullptr;
    ad_->onFailedToOpen = nullptr;
    ad_->Destroy();
    ad_.reset();
}

void BaseAdNetFullScreen::LoadAd() {
    // The load under way will answer; a second one is not asked for.
    if (loading_) return;
    Forget();
    Platform::AdService* network = Network();
    if (!network || !MayRequest()) return;
    std::weak_ptr<BaseAdNetFullScreen> self = weak_from_this();
    int load = ++loadNo_;
    loading_ = true;
    RequestLoad(*network, [self, load](std::shared_ptr<Platform::FullScreenAd> ad, const std::string& error) {
        auto entity = self.lock();
        // A new Init has taken over: this answer is stale.
        if (!entity || load != entity->loadNo_) return;
        entity->loading_ = false;
        if (!ad || !error.empty()) {
            Platform::Log::Warning("AdNet > " + entity->unitID + " failed to load: " + error);
            entity->RetryLater();
            return;
        }
        entity->retry_.Reset();
        entity->Keep(std::move(ad));
    });
}

void BaseAdNetFullScreen::Keep(std::shared_ptr<Platform::FullScreenAd> ad) {
    ad_ = std::move(ad);
    std::weak_ptr<BaseAdNetFullScreen> self = weak_from_this();
    ad_->onOpened = [self] {
        if (auto entity = self.lock()) InvokeAll(entity->OnShowEvent);
    };
    ad_->onClosed = [self] {
        auto entity = self.lock();
        if (!entity) return;
        entity->LoadAd();
        InvokeAll(entity->OnCloseEvent);
    };
    ad_->onFailedToOpen = [self](const std::string& error) {
        auto entity = self.lock();
        if (!entity) return;
        Platform::Log::Warning("AdNet > " + entity->unitID + " failed to open: " + error);
        entity->LoadAd();
        InvokeAll(entity->OnFailedShowEvent);
    };
}

bool BaseAdNetFullScreen::ShowLoaded(Action onReward) {
    if (!IsReady()) return false;
    // Held here: a failing open replaces ad_ from inside Show.
    std::shared_ptr<Platform::FullScreenAd> ad = ad_;
    ad->Show(std::move(onReward));
    return true;
}

}  // namespace Ember
