#pragma once
// The ad ids of the app (a data asset): the application id and the banner,
// interstitial and rewarded unit ids of each phone platform. AdNet::Init reads it.
#include <string>

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

struct AdNetConfig {
    static void Describe(Platform::TypeBuilder<AdNetConfig>& type);

    std::string appID_AND;
    std::string unitID_AND_BN;
    std::string unitID_AND_IS;
    std::string unitID_AND_RW;
    std::string appID_IOS;
    std::string unitID_IOS_BN;
    std::string unitID_IOS_IS;
    std::string unitID_IOS_RW;

    // The unit ids of the platform the program runs on (the desktop plays the
    // Android phone, whose store the links lead to).
    const std::string& BannerUnitID() const { return unitID_AND_BN; }
    const std::string& InterstitialUnitID() const { return unitID_AND_IS; }
    const std::string& RewardUnitID() const { return unitID_AND_RW; }
};

}  // namespace Ember
