// The scenario command that presses the back key:
//   back    presses it once, then lets a frame pass
#include "platform/input/BackKey.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

// `back`: presses the back key once, then lets a frame pass.
bool BackCommand(ScenarioRunner& runner, const ScenarioLine&, std::string& failure) {
    if (!runner.GetEngine()) {
        failure = "the game is not running (use start first)";
        return false;
    }
    BackKey::Press();
    runner.Frames(1);
    return true;
}

}  // namespace

void RegisterBackKeyCommand() { ScenarioRunner::Register("back", BackCommand); }

}  // namespace Platform
