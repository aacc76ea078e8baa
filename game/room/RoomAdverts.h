#pragma once
// The room initialiser's calls to the ads component: the banner at the bottom of the
// game screen and the interstitial of a continued game. The title starts the ads
// component; a room scene run without the title finds it not started, and then
// nothing is shown (the component says so in the log).
namespace Quince {

class RoomAdverts {
public:
    // Loads and shows the banner with the placement stored so far, then stores the
    // smart-size bottom placement for any later load.
    static void ShowBanner();
    static void HideBanner();
    // Shows an interstitial when one is loaded; otherwise nothing happens.
    static void ShowInterstitial();
};

}  // namespace Quince
