/*
 * Wraps a subclass's PlayMovie with lock, effects, touch blocking and visibility. StartPlayMovie
 * does the first half and hands PlayMovie a completion that does the second, so the touches stay
 * blocked until that completion is called.
 */
#include "core/gimmicks/BaseMovieGimmick.h"

#include "core/main/GameToucher.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void BaseMovieGimmick::Awake() {
    if (playOnAwake) StartPlayMovie(false, false, {});
}

void BaseMovieGimmick::StartPlayMovie(bool pauseTouches, bool hideView, Ember::Action completeAction) {
    if (IsLocked()) return;
    RunPre();
    // Kept in the fields because CompleteMovie has to know whether touches were blocked, and a
    // later DoGimmick plays with these values.
    pause = pauseTouches;
    hideViewUI = hideView;
    if (pause)
        if (GameToucher* toucher = GetGameToucher()) toucher->DisableTouch(hideViewUI);
    Ember::Action completion = [this, completeAction = std::move(completeAction)] {
        // Runs while the touches are still blocked.
        Ember::Run(completeAction);
        CompleteMovie();
        Ember::Run(PostCompleteMovie);
    };
    if (showOnStart) GetObject()->SetActive(true);
    PlayMovie(std::move(completion));
}

void BaseMovieGimmick::CompleteMovie() {
    if (pause)
        if (GameToucher* toucher = GetGameToucher()) toucher->EnableTouch();
    RunPost();
    if (hideOnEnd) GetObject()->SetActive(false);
}

}  // namespace EG
