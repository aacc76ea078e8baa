/*
 * Builds the ad panel, the banner strip and the consent form out of boxes, fills and labels, each
 * under a new canvas root in the active scene. The builders only draw: buttons come without an
 * action and the countdown line without text, and the caller finds them by name and wires them.
 * Positions are offsets from the parent's centre with y pointing up. Without an engine or an
 * active scene the builders return null.
 */
#include "platform/ads/AdOverlay.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace Platform {
namespace {

using UiBuilder::Box;
using UiBuilder::Fill;
using UiBuilder::Label;

// Splits 0xRRGGBB into channels from 0 to 1: 0x14161c gives 20/255, 22/255 and 28/255, about 0.08,
// 0.09 and 0.11.
Color Hex(unsigned rgb, float alpha = 1) {
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// Leaves onClick empty, so a tap does nothing until the caller sets it. An empty text adds no
// label, which suits a button that gets an icon instead.
SceneObject* Button(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                    const std::string& text, Color textColor) {
    SceneObject* button = Box(parent, name, pos, size);
    Fill(button, color, true);
    button->AddComponent<AdOverlayButton>();
    if (!text.empty()) Label(button, "Label", {0, 0}, size, text, 44, textColor, true);
    return button;
}

SceneObject* Layer(const std::string& name, int sortOrder, Vec2 size) {
    Engine* engine = Engine::Get();
    Scene* scene = engine ? engine->Scenes().ActiveScene() : nullptr;
    if (!scene) return nullptr;
    SceneObject* root = scene->CreateRoot(name);
    root->hasRect = true;
    root->rectSize = size;
    root->AddComponent<Canvas>()->sortOrder = sortOrder;
    root->AddComponent<HitTester>();
    return root;
}

// The fixed size without an engine only keeps the arithmetic defined; Layer returns null in that
// case, so nothing is drawn with it.
Vec2 ScreenSize() {
    Engine* engine = Engine::Get();
    if (!engine) return {1024, 1820};
    return {engine->Screen().CanvasWidth(), engine->Screen().CanvasHeight()};
}

}  // namespace

void AdCountdown::Update(float deltaTime) {
    if (done_) return;
    remaining -= deltaTime;
    if (remaining > 0) {
        // Rounding up keeps 1 on the text until the time is really over: 4.2 s left shows 5, 0.1 s
        // shows 1. Zero is not written here; onDone may put its own text.
        if (text && format) text->text = format(static_cast<int>(std::ceil(remaining)));
        return;
    }
    // Set before the call, so that onDone cannot run a second time whatever it does. A countdown
    // that starts at 0 gets here on its first update.
    done_ = true;
    if (onDone) onDone();
}

// Compares the whole language text with "ja"; any other value, or no engine, gives English.
bool AdOverlay::IsJapanese() {
    Engine* engine = Engine::Get();
    return engine && engine->GetDevice().Language() == "ja";
}

SceneObject* AdOverlay::CreateFullScreen(bool rewarded) {
    Vec2 screen = ScreenSize();
    SceneObject* root = Layer("AdOverlay", kFullScreenOrder, screen);
    if (!root) return nullptr;
    Fill(Box(root, "Shade", {0, 0}, screen), Hex(0x14161c), true);
    SceneObject* card = Box(root, "Card", {0, 40}, {880, 1240});
    Fill(card, Hex(0xf6f1e7), false);
    Label(card, "Mark", {-360, 570}, {120, 56}, Pick("広告", "Ad"), 34, Hex(0x8a6d3b), true);
    Label(card, "Title", {0, 450}, {800, 100},
          rewarded ? Pick("テスト広告（リワード）", "Test ad (rewarded)") : Pick("テスト広告", "Test ad"), 56,
          Hex(0x2a2a2a), true);
    Fill(Box(card, "Picture", {0, 60}, {560, 560}), Hex(0xffffff), false, "pictures/ads/sample_ad.svg");
    Label(card, "Body", {0, -320}, {800, 140},
          Pick("ここに広告が流れます。", "An advertisement would play here."), 40, Hex(0x444444));
    // Starts empty. SimulatedFullScreenAd looks this line up as "Card/Countdown", so both names
    // must stay as they are.
    Label(card, "Countdown", {0, -480}, {800, 90}, "", 44, Hex(0x2a2a2a), true);
    // The fill is fully transparent but still catches taps, while the icon on top is only drawn.
    // On a 1024 by 1820 screen the centre is at (422, 820), which leaves 30 units to the top and
    // right edges.
    SceneObject* close = Button(root, "Close", {screen.x / 2 - 90, screen.y / 2 - 90}, {120, 120},
                                Hex(0xffffff, 0.0f), "", Hex(0xffffff));
    Fill(Box(close, "Icon", {0, 0}, {120, 120}), Hex(0xffffff), false, "pictures/ads/close.svg");
    return root;
}

SceneObject* AdOverlay::CreateBanner(AdSize size, AdPosition position) {
    Vec2 screen = ScreenSize();
    SceneObject* root = Layer("AdBanner", kBannerOrder, screen);
    if (!root) return nullptr;
    // The layer itself lets taps through; only the strip catches them.
    float width = size.adaptiveFullWidth ? screen.x : size.width;
    // Puts the strip's outer edge on the screen's edge: with a height of 1820 and a strip of 130,
    // y is 845 at the top and -845 at the bottom, and 845 + 65 = 910 is half the screen.
    float y = (screen.y - size.height) / 2 * (position == AdPosition::Top ? 1 : -1);
    SceneObject* strip = Box(root, "Strip", {0, y}, {width, size.height});
    Fill(strip, Hex(0xf6f1e7), true);
    Label(strip, "Mark", {-width / 2 + 60, 0}, {100, 50}, Pick("広告", "Ad"), 28, Hex(0x8a6d3b), true);
    // Being 200 narrower and shifted by 20, the title begins 10 units right of the mark at any
    // strip width.
    Label(strip, "Title", {20, 0}, {width - 200, size.height},
          Pick("テスト広告バナー", "Test banner ad"), 40, Hex(0x2a2a2a));
    return root;
}

// Shares the sort order of the full-screen ad, above the banner. The shade catches taps beside the
// card, so the game underneath does not get them.
SceneObject* AdOverlay::CreateConsentForm() {
    Vec2 screen = ScreenSize();
    SceneObject* root = Layer("ConsentForm", kFullScreenOrder, screen);
    if (!root) return nullptr;
    Fill(Box(root, "Shade", {0, 0}, screen), Hex(0x000000, 0.7f), true);
    SceneObject* card = Box(root, "Card", {0, 0}, {880, 1000});
    Fill(card, Hex(0xffffff), false);
    Label(card, "Title", {0, 400}, {800, 100}, Pick("データの利用について", "Your privacy"), 52, Hex(0x202020),
          true);
    Label(card, "Body", {0, 120}, {780, 420},
          Pick("このアプリは広告を表示するために、端末の識別子などのデータを使うことがあります。"
               "同意するかどうかを選んでください。",
               "This app may use data such as your device's identifier to show ads. "
               "Please choose whether you consent."),
          38, Hex(0x333333));
    Button(card, "Consent", {0, -220}, {640, 120}, Hex(0x2f6fd6), Pick("同意する", "Consent"), Hex(0xffffff));
    Button(card, "DoNotConsent", {0, -380}, {640, 120}, Hex(0xe4e4e4), Pick("同意しない", "Do not consent"),
           Hex(0x202020));
    return root;
}

// Reads the object to see whether it is destroyed, so root must be null or still point to valid
// memory. OverlayHandle ensures this by passing null once the object's life token has expired.
void AdOverlay::Remove(SceneObject* root) {
    if (root && !root->IsDestroyed()) SceneLifecycle::Destroy(root);
}

}  // namespace Platform
