#pragma once
// The small values of an ad load: the (always empty) request, and where and how big
// a banner is. Made by the app's ad entities, read by the ad network.
namespace Platform {

// What a load asks for beyond the unit id: whether the ads may be chosen for the
// player (no, after the player declined consent).
struct AdRequest {
    bool nonPersonalised = false;
};

// The three kinds of ad, as the network counts its requests.
enum class AdKind { Banner, Interstitial, Rewarded };

// A banner size in canvas units; adaptive full width takes the screen's width.
struct AdSize {
    float width = 320;
    float height = 50;
    bool adaptiveFullWidth = false;

    static AdSize AdaptiveFullWidth(float height = 150) { return {0, height, true}; }
    // The smart banner: the screen's width at the fixed height of a phone banner.
    static AdSize Smart() { return {0, kSmartHeight, true}; }
    static constexpr float kSmartHeight = 130;
};

enum class AdPosition { Bottom, Top };

}  // namespace Platform
