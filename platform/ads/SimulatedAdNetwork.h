#pragma once
// The ad network of the desktop and headless runs: loads take a moment and find an
// ad by the fill rate of AdNetworkSettings (never without network); full-screen ads
// are panels with a countdown and a close button, the reward is earned when the
// countdown ends; the banner is a strip at the screen's edge. The engine makes one
// when no other ad network is given. It counts the requests of each kind, and the
// back key closes a full-screen ad that is up (early: no reward).
#include <memory>
#include <vector>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdService.h"

namespace Platform {

class SimulatedConsent;

class SimulatedAdNetwork : public AdService {
public:
    // Behaves by `settings`, shared with whoever made it (a session keeps its own).
    explicit SimulatedAdNetwork(std::shared_ptr<AdNetworkSettings> settings = std::make_shared<AdNetworkSettings>());
    ~SimulatedAdNetwork() override;

    void Initialize(std::function<void()> done) override;
    void SetPauseOnFullScreenAds(bool pause) override { pauseOnFullScreen_ = pause; }
    void SetRaiseEventsOnMainThread(bool on) override { mainThreadEvents_ = on; }

    std::shared_ptr<BannerAd> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request, LoadCallback done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, LoadCallback done) override;

    ConsentService& Consent() override;
    // How it behaves; changes take effect at the next use.
    AdNetworkSettings& Settings() { return *settings_; }

    // One request as the network received it.
    struct Request {
        AdKind kind;
        bool nonPersonalised;
    };
    const std::vector<Request>& Requests() const { return *requests_; }
    // Closes the full-screen ad on screen as its close button does; false when none is up.
    static bool CloseShownAd();

    bool PausesOnFullScreenAds() const { return pauseOnFullScreen_; }
    bool RaisesEventsOnMainThread() const { return mainThreadEvents_; }

    // Runs `action` after `seconds` of unscaled game time (now when there is no engine).
    static void After(float seconds, std::function<void()> action);
    // Why a load finds no ad now: no network, or no fill by `settings`; empty when it finds one.
    static std::string LoadError(const AdNetworkSettings& settings);

private:
    void LoadFullScreen(const std::string& unitId, const AdRequest& request, bool rewarded, LoadCallback done);

    bool pauseOnFullScreen_ = false;
    bool mainThreadEvents_ = false;
    // Shared with the consent part and the ads, which may outlive the network.
    std::shared_ptr<AdNetworkSettings> settings_;
    std::unique_ptr<SimulatedConsent> consent_;
    // Shared with the banners, which may outlive the network.
    std::shared_ptr<std::vector<Request>> requests_ = std::make_shared<std::vector<Request>>();
};

}  // namespace Platform
