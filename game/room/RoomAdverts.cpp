/*
 * Passes the room's banner and interstitial calls on to the object AdNet::Get returns, and keeps
 * no state of its own.
 */
#include "game/room/RoomAdverts.h"

#include "app/ads/AdNet.h"

namespace Quince {

void RoomAdverts::ShowBanner() {
    Ember::AdNet& ads = Ember::AdNet::Get();
    ads.SetBanner();
    ads.SetBannerTransform(Platform::AdSize::Smart(), Platform::AdPosition::Bottom);
}

void RoomAdverts::HideBanner() { Ember::AdNet::Get().RemoveBanner(); }

void RoomAdverts::ShowInterstitial() { Ember::AdNet::Get().ShowInterstitial(); }

}  // namespace Quince
