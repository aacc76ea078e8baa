// The scenario command of the file layer:
//   disk full|ok    from now on every write of the data folder fails as on a full
//                   disk (reads still work), or writes work again
#include <string>

#include "platform/files/DiskFileSystem.h"
#include "platform/files/Files.h"
#include "testkit/platform/FaultyFileSystem.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

FaultyFileSystem& FullDisk() {
    static DiskFileSystem disk;
    static FaultyFileSystem faulty(disk);
    return faulty;
}

bool DiskCommand(ScenarioRunner&, const ScenarioLine& line, std::string& failure) {
    bool full = false;
    ScenarioArgs args(line, failure);
    if (!args.Expect(1, "disk full|ok") || !args.Choice(1, {{"full", true}, {"ok", false}}, full)) return false;
    if (full) {
        FullDisk().FailWritesAfter(0);
        Files::Install(&FullDisk());
    } else {
        FullDisk().Heal();
        Files::Install(nullptr);
    }
    return true;
}

}  // namespace

void RegisterDiskScenarioCommands() {
    ScenarioRunner::Register("disk", DiskCommand);
}

}  // namespace Platform
