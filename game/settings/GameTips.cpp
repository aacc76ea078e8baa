/*
 * Hooks the tips viewer so that its pager goes back to the start before each opening, whoever
 * opens it.
 */
#include "game/settings/GameTips.h"

#include "app/pager/Pager.h"
#include "app/viewer/Viewer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void GameTips::Init() {
    if (!tipsViewer) {
        Platform::Log::Error("GameTips [ " + GetObject()->Name() + " ] > tipsViewer がないよ");
        return;
    }
    // The action keeps this copy, so a tipsPager set after Init is not seen.
    Ember::Pager* pager = tipsPager;
    tipsViewer->SetPreOpenAction([pager] {
        if (pager) pager->ResetDial();
    });
}

void GameTips::DisplayOn() {
    if (tipsViewer) tipsViewer->DisplayOn();
}

}  // namespace Quince
