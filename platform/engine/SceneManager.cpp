/*
 * Holds the live scenes and turns load requests into scene changes. Single loads and background
 * loads are only noted when asked for; Step carries them out at one point of the frame, the single
 * load first. Both go through Build, which records failures, and then AddScene, which makes the
 * scene live. LoadSceneNow takes the same path without waiting.
 */
#include "platform/engine/SceneManager.h"

#include "platform/log/Log.h"

namespace Platform {
namespace {
// Frames an asynchronous load takes before it reaches 0.9, so that progress is seen.
constexpr int kLoadFrames = 3;
}  // namespace

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    if (!factory_) {
        Log::Error("Scene [ " + name + " ] cannot be built: no scene factory");
        failed_.push_back(name);
        return nullptr;
    }
    std::unique_ptr<Scene> scene = factory_(name);
    if (!scene) {
        Log::Error("Scene [ " + name + " ] was not loaded");
        failed_.push_back(name);
    }
    return scene;
}

// One name is kept, so a second call before the next Step replaces the first.
void SceneManager::LoadScene(const std::string& name) { pendingLoad_ = name; }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(const std::string& name, bool additive, bool allowActivation) {
    auto load = std::make_shared<AsyncLoad>();
    load->sceneName = name;
    load->additive = additive;
    load->allowActivation = allowActivation;
    loads_.push_back(load);
    return load;
}

void SceneManager::Replace(std::unique_ptr<Scene> scene) {
    UnloadAll();
    AddScene(std::move(scene));
}

Scene* SceneManager::LoadSceneNow(const std::string& name, bool additive) {
    // Building comes before replacing, so a scene that fails to build leaves the loaded ones in
    // place.
    std::unique_ptr<Scene> scene = Build(name);
    if (!scene) return nullptr;
    Scene* raw = scene.get();
    if (additive) {
        AddScene(std::move(scene));
    } else {
        Replace(std::move(scene));
    }
    return raw;
}

void SceneManager::CancelLoad(const std::shared_ptr<AsyncLoad>& load) {
    if (!load || load->isDone) return;
    // A load cancelled during Step is still in that method's copy of the list; isDone makes it
    // pass over it.
    std::erase(loads_, load);
    load->scene.reset();
    load->isDone = true;
}

Scene* SceneManager::AddScene(std::unique_ptr<Scene> scene) {
    Scene* raw = scene.get();
    // The scene is listed before it activates, so code run by Activate can already find it.
    scenes_.push_back(std::move(scene));
    raw->Activate();
    return raw;
}

std::vector<Scene*> SceneManager::Scenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

Scene* SceneManager::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::ActiveScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }

void SceneManager::UnloadAll() {
    // Pending async loads of replaced scenes go on; their scenes live until activated.
    auto old = std::move(scenes_);
    // The list is empty before the old scenes are destroyed, so their destructors see no
    // half-destroyed scenes through the manager.
    scenes_.clear();
    old.clear();
}

void SceneManager::Step() {
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        LoadSceneNow(name, false);
    }
    // Async loads: build on the first frame, report progress, activate when allowed.
    auto loads = loads_;
    for (auto& load : loads) {
        if (load->isDone) continue;
        ++load->framesLoading;
        if (load->framesLoading == 1) {
            load->scene = Build(load->sceneName);
            if (!load->scene) {
                load->failed = true;
                load->isDone = true;
                continue;
            }
        }
        // With three load frames the progress goes 0.3, 0.6, 0.9 and then stays at 0.9 until
        // activation is allowed.
        float ready = static_cast<float>(load->framesLoading) / kLoadFrames * 0.9f;
        load->progress = ready < 0.9f ? ready : 0.9f;
        if (load->progress >= 0.9f && load->allowActivation) {
            if (load->additive) {
                AddScene(std::move(load->scene));
            } else {
                Replace(std::move(load->scene));
            }
            load->progress = 1;
            load->isDone = true;
            // The callbacks run last, when the load already reads as done, and from a local list
            // that they cannot change.
            auto callbacks = std::move(load->onDone);
            for (auto& f : callbacks) f();
        }
    }
    std::erase_if(loads_, [](const std::shared_ptr<AsyncLoad>& l) { return l->isDone; });
}

}  // namespace Platform
