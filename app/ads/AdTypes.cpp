// Content registration of the ad configuration, the consent component and the ad starter.
#include "app/ads/AdNetConfig.h"
#include "app/ads/AdNetStarter.h"
#include "app/ads/GDPR.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

// Each entry ties a content name to a member. All eight members are strings, so two swapped
// pointers would still compile and put one unit's id in another's place; compare name and member
// when editing. Renaming a member is harmless to data files as long as the quoted name stays.
void AdNetConfig::Describe(Platform::TypeBuilder<AdNetConfig>& type) {
    type.About("The app's ad ids (a data file): the app id and the banner, interstitial and reward unit ids per phone platform.")
        .Field("appID_AND", &AdNetConfig::appID_AND, "the app's id with the ad network on Android")
        .Field("unitID_AND_BN", &AdNetConfig::unitID_AND_BN, "the banner unit on Android")
        .Field("unitID_AND_IS", &AdNetConfig::unitID_AND_IS, "the interstitial unit on Android")
        .Field("unitID_AND_RW", &AdNetConfig::unitID_AND_RW, "the reward unit on Android")
        .Field("appID_IOS", &AdNetConfig::appID_IOS, "the app's id with the ad network on iOS")
        .Field("unitID_IOS_BN", &AdNetConfig::unitID_IOS_BN, "the banner unit on iOS")
        .Field("unitID_IOS_IS", &AdNetConfig::unitID_IOS_IS, "the interstitial unit on iOS")
        .Field("unitID_IOS_RW", &AdNetConfig::unitID_IOS_RW, "the reward unit on iOS");
}

// Lists the two methods by name beside the field, so that content can refer to them; the quoted
// names have to stay when the C++ methods are renamed.
void GDPR::Describe(Platform::TypeBuilder<GDPR>& type) {
    type.About("The ad network's privacy-consent flow, run on the first scene; ends by loading the title.")
        .Field("testDeviceHashedIds", &GDPR::testDeviceHashedIds, "devices that get the test consent request (32 hex digits, or the 8-4-4-4-12 form)")
        .Method("ShowGDPRWindow", &GDPR::ShowGDPRWindow)
        .Method("LoadTitleScene", &GDPR::LoadTitleScene);
}

// A starter whose config is left empty in content still loads: DoInit then logs an error and
// leaves the ad network alone.
void AdNetStarter::Describe(Platform::TypeBuilder<AdNetStarter>& type) { type.About("Starts the ad network with the app's ad ids when its scene starts (for scenes run without the title).")
        .Field("config", &AdNetStarter::config, "the ad network's configuration"); }

}  // namespace Ember
