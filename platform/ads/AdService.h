#pragma once
// The advertising network as the program sees it: banners, interstitial and
// rewarded ads, and its consent part. The engine holds one (Engine::Ads()); the
// app's AdNet and GDPR are its only callers.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/BannerAd.h"
#include "platform/ads/ConsentService.h"
#include "platform/ads/FullScreenAd.h"

namespace Platform {

class AdService {
public:
    // A load ends with an ad, or with none and an error text.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

    virtual ~AdService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    // Pause the game while a full-screen ad is shown (honoured on one phone platform only).
    virtual void SetPauseOnFullScreenAds(bool pause) = 0;
    // Deliver the ad events on the main thread.
    virtual void SetRaiseEventsOnMainThread(bool on) = 0;

    virtual std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;

    virtual ConsentService& Consent() = 0;
};

}  // namespace Platform
