// Content registration of the ad configuration, the consent component and the ad starter.
#include "app/ads/AdNetConfig.h"
#include "app/ads/AdNetStarter.h"
#include "app/ads/GDPR.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

void AdNetConfig::Describe(Platform::TypeBuilder<AdNetConfig>& type) {
    type.Field("appID_AND", &AdNetConfig::appID_AND)
        .Field("unitID_AND_BN", &AdNetConfig::unitID_AND_BN)
        .Field("unitID_AND_IS", &AdNetConfig::unitID_AND_IS)
        .Field("unitID_AND_RW", &AdNetConfig::unitID_AND_RW)
        .Field("appID_IOS", &AdNetConfig::appID_IOS)
        .Field("unitID_IOS_BN", &AdNetConfig::unitID_IOS_BN)
        .Field("unitID_IOS_IS", &AdNetConfig::unitID_IOS_IS)
        .Field("unitID_IOS_RW", &AdNetConfig::unitID_IOS_RW);
}

void GDPR::Describe(Platform::TypeBuilder<GDPR>& type) {
    type.Field("testDeviceHashedIds", &GDPR::testDeviceHashedIds)
        .Method("ShowGDPRWindow", &GDPR::ShowGDPRWindow)
        .Method("LoadTitleScene", &GDPR::LoadTitleScene);
}

void AdNetStarter::Describe(Platform::TypeBuilder<AdNetStarter>& type) { type.Field("config", &AdNetStarter::config); }

}  // namespace Ember
