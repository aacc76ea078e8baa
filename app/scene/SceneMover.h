#pragma once
// Enters and leaves scenes through the scene's transition: while one plays the
// scene's touches are blocked; leaving loads the next scene in place of all loaded
// ones. The direction of the last exit carries over into the next scene.
#include <string>

#include "app/Action.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class SceneMover : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<SceneMover>& type);

    // Shared by all scenes of the run.
    static bool enterFromBack;         // true at the start of the run
    static std::string prevSceneName;  // the active scene's name when the last exit started

    void Enter(Action complete);
    void ExitToNext(const std::string& sceneName, Action complete);
    void ExitToBack(const std::string& sceneName, Action complete);
    void SetEnterCompleteAction(Action action) { EnterComplete = std::move(action); }
    void SetExitCompleteAction(Action action) { ExitComplete = std::move(action); }

    // Content-callable forms without a completion action.
    void ExitToNextScene(const std::string& sceneName) { ExitToNext(sceneName, nullptr); }
    void ExitToBackScene(const std::string& sceneName) { ExitToBack(sceneName, nullptr); }

    // Back to the start-of-run values (a new session in the same process).
    static void ResetRun();

private:
    void Exit(const std::string& sceneName, Action complete, bool isNext);

    Action EnterComplete;
    Action ExitComplete;
};

}  // namespace Ember
