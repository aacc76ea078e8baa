#pragma once
// One banner of the ad network: created with its unit, size and position, loaded
// with a request, shown by the network once it has loaded. The app's banner entity
// owns it; destroying it takes it off the screen.
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace Platform {

class BannerAd {
public:
    virtual ~BannerAd() = default;
    // Exactly one of onLoaded / onFailed (with the error) runs for each Load.
    virtual void Load(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
    virtual bool IsShown() const = 0;

    std::function<void()> onLoaded;
    std::function<void(const std::string& error)> onFailed;
};

}  // namespace Platform
