#pragma once
// Loaded scenes: load one replacing all others (at the next scene switch, the start
// of the next frame), or load additively/asynchronously with activation held back.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"

namespace Platform {

// Builds a scene by name; returns null (after logging why) when it cannot.
using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name)>;

// A scene being loaded in the background. The progress stops at 0.9 until
// allowActivation is set; then the scene activates and isDone becomes true.
struct AsyncLoad {
    std::string sceneName;
    bool additive = false;
    bool allowActivation = true;
    float progress = 0;
    bool isDone = false;
    bool failed = false;
    std::unique_ptr<Scene> scene;  // built, not yet live
    int framesLoading = 0;
    std::vector<std::function<void()>> onDone;
};

class SceneManager {
public:
    void SetFactory(SceneFactory factory) { factory_ = std::move(factory); }

    // Replaces all loaded scenes with `name` at the next scene switch.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name, bool additive, bool allowActivation = true);
    // Loads at once (tests and the first scene).
    Scene* LoadSceneNow(const std::string& name, bool additive = false);
    Scene* AddScene(std::unique_ptr<Scene> scene);  // already built; activates it
    // Drops a background load that is not to be activated, with its scene (built or not).
    void CancelLoad(const std::shared_ptr<AsyncLoad>& load);

    std::vector<Scene*> Scenes() const;
    Scene* FindScene(const std::string& name) const;
    // The scene loaded first among the loaded ones (the one a single load made).
    Scene* ActiveScene() const;
    bool HasPendingSwitch() const { return !pendingLoad_.empty(); }
    // Some scene is still loading in the background.
    bool IsLoading() const { return !loads_.empty(); }
    const std::string& PendingSwitch() const { return pendingLoad_; }
    // Called once a frame by the engine: applies a pending switch, advances async loads.
    void Step();
    void UnloadAll();

    // Scenes that failed to build since the start (the runner reports them).
    const std::vector<std::string>& FailedScenes() const { return failed_; }

private:
    std::unique_ptr<Scene> Build(const std::string& name);
    void Replace(std::unique_ptr<Scene> scene);

    SceneFactory factory_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::string pendingLoad_;
    std::vector<std::shared_ptr<AsyncLoad>> loads_;
    std::vector<std::string> failed_;
};

}  // namespace Platform
