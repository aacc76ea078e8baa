// Every scenario command of the platform's part of the test kit. A new command file
// adds its Register... call here.
#include "testkit/platform/PlatformTestkit.h"

namespace Platform {

void RegisterPlatformTestkit() {
    RegisterDeviceScenarioCommands();
    RegisterBackKeyCommand();
    RegisterQuitSweepCommand();
    RegisterDiskScenarioCommands();
    RegisterAdScenarioCommands();
    RegisterRecordFaultCommands();
    RegisterAliasCommand();
}

}  // namespace Platform
