#pragma once
// The ad network of the desktop and headless runs: loads take a moment and find an
// ad by the fill rate of AdNetworkSettings (never without network); full-screen ads
// are panels with a countdown and a close button, the reward is earned when the
// countdown ends; the banner is a strip at the screen's edge. The engine makes one
// when no other ad network is given.
#include <memory>

#include "platform/ads/AdService.h"

namespace Platform {

class SimulatedConsent;

class SimulatedAdNetwork : public AdService {
public:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    void Initialize(std::function<void()> done) override;
    void SetPauseOnFullScreenAds(bool pause) override { pauseOnFullScreen_ = pause; }
    void SetRaiseEventsOnMainThread(bool on) override { mainThreadEvents_ = on; }

    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) override;

    ConsentService& Consent() override;

    bool PausesOnFullScreenAds() const { return pauseOnFullScreen_; }
    bool RaisesEventsOnMainThread() const { return mainThreadEvents_; }

    // Runs `action` after `seconds` of unscaled game time (now when there is no engine).
    static void After(float seconds, std::function<void()> action);
    // Why a load finds no ad now: no network, or no fill; empty when it finds one.
    static std::string LoadError();

private:
    void LoadFullScreen(const std::string& unitId, bool rewarded, LoadCallback done);

    bool pauseOnFullScreen_ = false;
    bool mainThreadEvents_ = false;
    std::unique_ptr<SimulatedConsent> consent_;
};

}  // namespace Platform
