// Every scenario command of the game's part of the test kit, and the kit's order.
#include "testkit/game/GameTestkit.h"

#include "testkit/app/AppTestkit.h"
#include "testkit/platform/PlatformTestkit.h"

namespace Quince {

void RegisterGameTestkit() {
    RegisterRoomScenarioCommands();
    RegisterGameScenarioCommands();
    RegisterTextScenarioCommands();
    RegisterDebugContinueCommand();
    RegisterMonkeyCommand();
    RegisterSettingsScenarioCommands();
}

void RegisterTestkit() {
    Platform::RegisterPlatformTestkit();
    Ember::RegisterAppTestkit();
    RegisterGameTestkit();
}

}  // namespace Quince
