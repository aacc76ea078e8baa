// The scenario command debug-continue <checkpoint label>: switches the host scene's
// DebugContinue on for that label and applies it, as the host does at start when
// the preset is on in the content.
#include <string>

#include "game/debug/DebugContinue.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Quince {
namespace {

bool DebugContinueCommand(Platform::ScenarioRunner& runner, const Platform::ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 2) {
        failure = "usage: debug-continue <checkpoint label>";
        return false;
    }
    Platform::Engine* engine = runner.GetEngine();
    Platform::Scene* host = engine ? engine->Scenes().FindScene("GameScene") : nullptr;
    auto presets = host ? host->FindComponents<DebugContinue>(true) : std::vector<DebugContinue*>{};
    if (presets.empty()) {
        failure = "expected GameScene with a DebugContinue, found " + std::string(host ? "none in it" : "no GameScene");
        return false;
    }
    DebugContinue* preset = presets.front();
    preset->useContinue = true;
    preset->savePoint = line.args[1];
    preset->ContinueGame();
    preset->Sync();
    return true;
}

}  // namespace

void RegisterDebugContinueCommand() {
    Platform::ScenarioRunner::Register("debug-continue", DebugContinueCommand);
}

}  // namespace Quince
