#pragma once
// The scene objects that the simulated ad network and its consent form draw: a
// full-screen ad panel with countdown and close button, a banner strip, and the
// consent form. Each is a root of its own (a canvas over the game) in the active
// scene, so it goes when that scene is replaced. Texts follow the device language.
#include <functional>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/input/PointerHandler.h"
#include "platform/scene/Component.h"

namespace Platform {

class SceneObject;
class Text;

// A tap target of the overlays: runs its action on a click.
class AdOverlayButton : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (onClick) onClick();
    }
    std::function<void()> onClick;
};

// Counts whole seconds down on a text, then runs onDone once.
class AdCountdown : public Component {
public:
    void Update(float deltaTime) override;
    bool WantsFrames() const override { return !done_; }
    float remaining = 0;
    Text* text = nullptr;
    std::function<std::string(int seconds)> format;
    std::function<void()> onDone;

private:
    bool done_ = false;
};

class AdOverlay {
public:
    static constexpr int kFullScreenOrder = 1000;
    static constexpr int kBannerOrder = 900;

    // True when the device language is Japanese.
    static bool IsJapanese();
    static const char* Pick(const char* ja, const char* en) { return IsJapanese() ? ja : en; }

    // "AdOverlay": shade, card with title and picture, "Countdown" text and "Close"
    // button. Null without an active scene.
    static SceneObject* CreateFullScreen(bool rewarded);
    // "AdBanner": a strip of the given size at the top or bottom of the screen.
    static SceneObject* CreateBanner(AdSize size, AdPosition position);
    // "ConsentForm": explanation with "Consent" and "DoNotConsent" buttons.
    static SceneObject* CreateConsentForm();

    static void Remove(SceneObject* root);
};

}  // namespace Platform
