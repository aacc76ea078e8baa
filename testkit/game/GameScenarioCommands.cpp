// Scenario commands of the game flow:
//   game-entry <new|continue> <slot>    sets the game defaults, as the title's
//                                       choice does (for starting GameScene directly)
//   expect-scene-request <scene name>   the last scene change asked for that scene
//                                       (loaded, about to load, or failed to build)
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/main/GameDefaults.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Quince {
namespace {

using Platform::ScenarioLine;
using Platform::ScenarioRunner;

bool GameEntryCommand(ScenarioRunner&, const ScenarioLine& line, std::string& failure) {
    int slot = 0;
    bool continued = false;
    Platform::ScenarioArgs args(line, failure);
    if (!args.Expect(2, "game-entry <new|continue> <slot 1 or more>") ||
        !args.Choice(1, {{"new", false}, {"continue", true}}, continued) || !args.Integer(2, 1, INT32_MAX, slot, "a slot"))
        return false;
    EG::GameDefaults::Set(continued, slot);
    return true;
}

bool ExpectSceneRequest(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 2) {
        failure = "usage: expect-scene-request <scene name>";
        return false;
    }
    Platform::Engine* engine = runner.GetEngine();
    if (!engine) {
        failure = "the game is not running (use start first)";
        return false;
    }
    const std::string& name = line.args[1];
    Platform::SceneManager& scenes = engine->Scenes();
    const auto& failed = scenes.FailedScenes();
    const bool failedToBuild = !failed.empty() && failed.back() == name;
    if (scenes.FindScene(name) || scenes.PendingSwitch() == name || failedToBuild) return true;
    failure = "expected a change to scene " + name + ", found " +
              (scenes.HasPendingSwitch() ? "a change to " + scenes.PendingSwitch() : std::string("none"));
    return false;
}

}  // namespace

void RegisterGameScenarioCommands() {
    Platform::ScenarioRunner::Register("game-entry", GameEntryCommand);
    Platform::ScenarioRunner::Register("expect-scene-request", ExpectSceneRequest);
}

}  // namespace Quince
