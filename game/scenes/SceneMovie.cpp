/*
 * Reveals a scene by growing a mask from nothing to kOpenSize and covers it by shrinking the mask
 * again, then runs the caller's action through Finish. In fast mode the mask takes its end size at
 * once.
 */
#include "game/scenes/SceneMovie.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Quince {

using Platform::Engine;
using Platform::Vec2;

void SceneMovie::Describe(Platform::TypeBuilder<SceneMovie>& type) { type.About("The story scenes' transition: a mask rect that grows to reveal the scene and shrinks when leaving.")
        .Field("mask", &SceneMovie::mask, "the rect that grows over the scene at a transition"); }
void SceneMovie2::Describe(Platform::TypeBuilder<SceneMovie2>& type) { type.About("The story scenes' transition like SceneMovie, but entering shows the scene at once.")
        .Inherit<SceneMovie>(); }

// Completes the engine's remaining tweens, not just the mask's, before the action runs, so none
// carries on into what follows.
void SceneMovie::Finish(const Ember::Action& complete) {
    if (Engine* engine = Engine::Get()) engine->Tweens().KillAll(/*complete=*/true);
    Ember::Run(complete);
}

// The mask stays closed for 1 second and grows for 2, so the action runs after 3 seconds. It is
// captured by value because the callback outlives this call.
void SceneMovie::EnterMovie(Ember::Action complete) {
    Engine* engine = Engine::Get();
    if (!mask || !engine) {
        Platform::Log::Error("SceneMovie [ " + GetObject()->Path() + " ] has no mask");
        Ember::Run(complete);
        return;
    }
    mask->rectSize = {0, 0};
    if (engine->fast) {
        mask->rectSize = {kOpenSize, kOpenSize};
        Finish(complete);
        return;
    }
    auto grow = engine->Tweens().Size(*mask, Vec2{kOpenSize, kOpenSize}, 2.0f);
    grow->SetEase(Platform::Ease::OutExpo);
    seq = engine->Tweens().NewSequence();
    seq->AppendInterval(1.0f).Append(grow).OnComplete([complete] { Finish(complete); });
    seq->SetLink(*GetObject());
}

// Waits 0.5 seconds, shrinks for 0.5 and stays closed for 0.5, which makes 1.5 seconds in all. A
// missing mask still runs the action.
void SceneMovie::ExitMovie(Ember::Action complete) {
    Engine* engine = Engine::Get();
    if (!mask || !engine) {
        Platform::Log::Error("SceneMovie [ " + GetObject()->Path() + " ] has no mask");
        Ember::Run(complete);
        return;
    }
    mask->rectSize = {kOpenSize, kOpenSize};
    if (engine->fast) {
        mask->rectSize = {0, 0};
        Finish(complete);
        return;
    }
    auto shrink = engine->Tweens().Size(*mask, Vec2{0, 0}, 0.5f);
    shrink->SetEase(Platform::Ease::Linear);
    seq = engine->Tweens().NewSequence();
    seq->AppendInterval(0.5f).Append(shrink).AppendInterval(0.5f).OnComplete([complete] { Finish(complete); });
    seq->SetLink(*GetObject());
}

}  // namespace Quince
