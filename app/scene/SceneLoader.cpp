/*
 * Loads a scene over several routine steps and reports the progress to the sibling display. Init
 * picks the name, Load starts Step as a routine, and Step runs CompleteLoad when loading is done.
 * The scene then waits for ActivateScene.
 */
#include "app/scene/SceneLoader.h"

#include "app/scene/BaseSceneLoaderUI.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void SceneLoader::Init(const std::string& nextSceneName) {
    // An empty name keeps the sceneName set in the content.
    if (!nextSceneName.empty()) sceneName = nextSceneName;
    UpdateProgress(0);
}

void SceneLoader::UpdateProgress(float per) {
    if (auto* ui = GetObject()->GetComponent<BaseSceneLoaderUI>()) ui->UpdateProgress(per);
}

void SceneLoader::Load() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    waitedFrame_ = false;
    operation_.reset();
    engine->GetRoutines().Start([this] { return Step(); }, GetObject());
}

bool SceneLoader::Step() {
    Platform::Engine* engine = Platform::Engine::Get();
    // The first step only starts the load; progress is read from the next step on.
    if (!waitedFrame_) {
        waitedFrame_ = true;
        operation_ = engine->Scenes().LoadSceneAsync(sceneName, /*additive=*/false, /*allowActivation=*/false);
        return true;
    }
    UpdateProgress(operation_->progress);
    // With activation held back, 0.9 counts as loaded: 0.45 keeps the routine going, 0.9 ends it.
    // A failure ends it too, so it cannot wait forever.
    if (operation_->progress < 0.9f && !operation_->failed) return true;
    UpdateProgress(1);
    Run(CompleteLoad);
    return false;
}

void SceneLoader::ActivateScene() {
    if (operation_) operation_->allowActivation = true;
}

}  // namespace Ember
