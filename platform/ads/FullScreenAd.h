#pragma once
// A loaded full-screen ad (interstitial or rewarded) of the ad network. The app's
// entity keeps it until it has been shown and closed, then loads a new one.
#include <functional>
#include <string>

namespace Platform {

class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    // Whether Show would open it now (false once shown, destroyed or expired).
    virtual bool CanShow() const = 0;
    // Opens it. onReward runs when the player has earned the reward (rewarded ads
    // only, at most once); a closing before that earns nothing.
    virtual void Show(std::function<void()> onReward) = 0;
    virtual void Destroy() = 0;

    // The listeners may replace or clear each other, and destroy the ad, while one runs.
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailedToOpen;
};

}  // namespace Platform
