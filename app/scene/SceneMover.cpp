/*
 * Plays the scene's transition around entering and leaving, and blocks touches until it ends. Exit
 * stores the direction and the current scene's name in statics, because this component belongs to
 * the scene being left; the next scene's Enter reads the direction to pick its animation. Without
 * a sibling BaseSceneMovie, Enter completes at once and Exit loads at once.
 */
#include "app/scene/SceneMover.h"

#include "app/scene/BaseSceneMovie.h"
#include "app/scene/SceneToucher.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

bool SceneMover::enterFromBack = true;
std::string SceneMover::prevSceneName;

void SceneMover::ResetRun() {
    enterFromBack = true;
    prevSceneName.clear();
}

void SceneMover::Enter(Action complete) {
    auto* movie = GetObject()->GetComponent<BaseSceneMovie>();
    if (!movie) {
        Run(complete);
        return;
    }
    auto* toucher = GetObject()->GetComponent<SceneToucher>();
    if (toucher) toucher->DisableTouch();
    // The caller's action runs while touches are still blocked; EnterComplete runs after they are
    // allowed again.
    Action completion = [this, complete, toucher] {
        Run(complete);
        if (toucher) toucher->EnableTouch();
        Run(EnterComplete);
    };
    if (enterFromBack) {
        movie->EnterFromBackMovie(completion);
    } else {
        movie->EnterFromNextMovie(completion);
    }
}

void SceneMover::ExitToNext(const std::string& sceneName, Action complete) { Exit(sceneName, std::move(complete), true); }
void SceneMover::ExitToBack(const std::string& sceneName, Action complete) { Exit(sceneName, std::move(complete), false); }

void SceneMover::Exit(const std::string& sceneName, Action complete, bool isNext) {
    Platform::Engine* engine = Platform::Engine::Get();
    // Going forward means the next scene is entered from its back side: ExitToNext stores true and
    // leads to EnterFromBackMovie there, ExitToBack stores false and leads to EnterFromNextMovie.
    enterFromBack = isNext;
    Platform::Scene* active = engine ? engine->Scenes().ActiveScene() : nullptr;
    // Read before any load starts, while the scene being left is still the active one.
    prevSceneName = active ? active->Name() : std::string{};
    auto* movie = GetObject()->GetComponent<BaseSceneMovie>();
    if (!movie) {
        if (engine) engine->Scenes().LoadScene(sceneName);
        return;
    }
    auto* toucher = GetObject()->GetComponent<SceneToucher>();
    if (toucher) toucher->DisableTouch();
    Action completion = [this, complete, toucher, sceneName] {
        Run(complete);
        if (Platform::Engine* e = Platform::Engine::Get()) e->Scenes().LoadScene(sceneName);
        if (toucher) toucher->EnableTouch();
        Run(ExitComplete);
    };
    if (isNext) {
        movie->ExitToNextMovie(completion);
    } else {
        movie->ExitToBackMovie(completion);
    }
}

}  // namespace Ember
