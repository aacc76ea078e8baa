#pragma once
// Loads the next scene in the background with its activation held back, showing the
// progress on its sibling display; the owner lets the scene activate when it wants.
#include <memory>
#include <string>

#include "app/Action.h"
#include "platform/scene/Component.h"

namespace Platform {
struct AsyncLoad;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class SceneLoader : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<SceneLoader>& type);

    void Init(const std::string& nextSceneName);
    void Load();
    void ActivateScene();
    void SetCompleteLoadAction(Action action) { CompleteLoad = std::move(action); }

    std::string sceneName;

private:
    void UpdateProgress(float per);
    bool Step();

    std::shared_ptr<Platform::AsyncLoad> operation_;
    bool waitedFrame_ = false;
    Action CompleteLoad;
};

}  // namespace Ember
