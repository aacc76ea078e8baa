#pragma once
// The room initialiser's calls to the advertising component: the banner at the
// bottom of the game screen and the interstitial of a continued game. This is the
// one place that talks to the ads component for the rooms; until that component is
// part of the program the calls do nothing but say so in the log once each.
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
