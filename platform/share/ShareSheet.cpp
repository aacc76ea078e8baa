/*
 * Passes the text and link to the device, then builds a modal-looking panel from UI objects under
 * a new root in the active scene. An earlier panel is looked up by its root name and removed
 * before the new one is made. The panel then lives in the scene until its button, or the next
 * Open, removes it.
 */
#include "platform/share/ShareSheet.h"

#include "platform/ads/AdOverlay.h"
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

// Both the name given to the new root and the key for finding an old one, so any other root with
// this name would be removed too.
constexpr const char* kRootName = "ShareSheet";

}  // namespace

SceneObject* ShareSheet::Open(const std::string& text, const std::string& url) {
    Engine* engine = Engine::Get();
    if (!engine) return nullptr;
    // Sharing comes before the scene check, so a null result can still mean that the text was
    // shared.
    engine->GetDevice().Share(text, url);

    Scene* scene = engine->Scenes().ActiveScene();
    if (!scene) return nullptr;
    for (SceneObject* old : scene->Roots())
        if (old->Name() == kRootName) AdOverlay::Remove(old);

    const Vec2 screen{engine->Screen().CanvasWidth(), engine->Screen().CanvasHeight()};
    const Color ink{0.16f, 0.15f, 0.13f, 1};
    SceneObject* root = scene->CreateRoot(kRootName);
    root->hasRect = true;
    root->rectSize = screen;
    root->AddComponent<Canvas>()->sortOrder = kSortOrder;
    root->AddComponent<HitTester>();
    Fill(Box(root, "Shade", {0, 0}, screen), {0, 0, 0, 0.55f}, true);

    // A sheet rising from the bottom edge, as phones show it.
    const float height = 720;
    // Positions run from the parent's centre with y up. On a canvas 1920 high the centre lands at
    // -(1920 - 720) / 2 = -600, so the sheet spans -960 to -240 and its lower side meets the
    // screen edge.
    SceneObject* sheet = Box(root, "Sheet", {0, -(screen.y - height) / 2}, {screen.x, height});
    Fill(sheet, {0.96f, 0.94f, 0.89f, 1}, true);
    Label(sheet, "Title", {0, 270}, {screen.x - 120, 90}, AdOverlay::Pick("共有", "Share"), 52, ink, true);
    Label(sheet, "Text", {0, 150}, {screen.x - 120, 90}, text, 40, ink);
    Label(sheet, "Link", {0, 40}, {screen.x - 120, 130}, url, 32, {0.18f, 0.35f, 0.62f, 1});
    Label(sheet, "Note", {0, -80}, {screen.x - 120, 70},
          AdOverlay::Pick("この内容をクリップボードにコピーしました", "Copied to the clipboard to share"), 34,
          {0.45f, 0.43f, 0.40f, 1});

    SceneObject* close = Box(sheet, "Close", {0, -230}, {520, 120});
    Fill(close, {0.49f, 0.75f, 0.54f, 1}, true);
    Label(close, "Label", {0, 0}, {520, 120}, AdOverlay::Pick("とじる", "Close"), 44, ink, true);
    // The callback holds root as a bare pointer, so it carries this token to learn whether the
    // root still exists. Being weak, the token does not prolong that life itself.
    std::weak_ptr<void> alive = root->LifeToken();
    close->AddComponent<AdOverlayButton>()->onClick = [root, alive] {
        if (!alive.expired()) AdOverlay::Remove(root);
    };
    return root;
}

}  // namespace Platform
