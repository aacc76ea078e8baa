/*
 * Leads from the entering transition to the opening talk and on to the game scene. DoInit connects
 * the steps as callbacks: the mover calls StartTalk, and the talk's end or the skip dialog calls
 * GotoGameScene.
 */
#include "game/story/TitleMovieSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "app/scene/BaseSceneMovie.h"
#include "app/scene/SceneMover.h"
#include "app/viewer/Modal.h"
#include "game/story/MovieSceneResizer.h"
#include "game/talk/TitleTalkWindow.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void TitleMovieSceneInit::DoInit() {
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (resizer) resizer->Resize();
    // Must come before StartTalk, which shows the button again and may run directly from the
    // fallback below.
    if (skipBtn) skipBtn->SetActive(false);

    Ember::SceneMover* mover = GetSceneMover();
    if (mover && GetObject()->GetComponent<Ember::BaseSceneMovie>()) {
        mover->SetEnterCompleteAction([this] { StartTalk(); });
    } else {
        Platform::Log::Error("Quince : TitleMovieSceneInit > the opening needs a scene mover with a transition; the talk starts at once");
        StartTalk();
    }
    if (skipModal) {
        skipModal->SetChoiceAction(1, [this] { GotoGameScene(); });
        skipModal->SetChoiceAction(2, [this] { skipModal->DisplayOff(); });
    }
    if (titleTalkWindow) titleTalkWindow->SetFinishAction([this] { GotoGameScene(); });
}

void TitleMovieSceneInit::StartTalk() {
    if (skipBtn) skipBtn->SetActive(true);
    if (titleTalkWindow) {
        titleTalkWindow->UpdateTalk();
    } else {
        Platform::Log::Error("Quince : TitleMovieSceneInit > titleTalkWindow is not set");
        // With no window to report the end of a talk, the scene moves on by itself.
        GotoGameScene();
    }
}

void TitleMovieSceneInit::GotoGameScene() {
    // The talk's end and the skip dialog can both arrive here; the first one wins.
    if (leaving_) return;
    leaving_ = true;
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToNext(kGameScene, nullptr);
}

}  // namespace Quince
