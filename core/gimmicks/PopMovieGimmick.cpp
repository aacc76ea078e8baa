/*
 * Plays the movie as one tween sequence that ends by running the caller's completion action.
 */
#include "core/gimmicks/PopMovieGimmick.h"

#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenRunner.h"

namespace EG {

void PopMovieGimmick::PlayMovie(Ember::Action complete) {
    Platform::SceneObject* shown = target ? target : GetObject();
    Platform::Engine* engine = Platform::Engine::Get();
    // Without an engine nothing can animate, so complete runs at once.
    if (!engine) {
        Ember::Run(complete);
        return;
    }
    Platform::TweenRunner& tweens = engine->Tweens();
    shown->localScale = {0, 0, 1};
    std::shared_ptr<Platform::Sequence> sequence = tweens.NewSequence();
    // OutBack overshoots full size before settling; by default complete runs after 0.4 + 1.0 = 1.4
    // seconds.
    sequence->Append(tweens.Scale(*shown, {1, 1, 1}, duration)->SetEase(Platform::Ease::OutBack))
        .AppendInterval(holdTime)
        .AppendCallback(std::move(complete));
    // Linked to the own object even when target is scaled.
    sequence->SetLink(*GetObject());
}

}  // namespace EG
