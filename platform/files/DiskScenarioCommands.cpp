// The scenario command of the file layer:
//   disk full|ok    from now on every write of the data folder fails as on a full
//                   disk (reads still work), or writes work again
#include <string>

#include "platform/PlatformRegistration.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/FaultyFileSystem.h"
#include "platform/files/Files.h"
#include "platform/program/ScenarioRunner.h"

namespace Platform {
namespace {

FaultyFileSystem& FullDisk() {
    static DiskFileSystem disk;
    static FaultyFileSystem faulty(disk);
    return faulty;
}

bool DiskCommand(ScenarioRunner&, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 2 || (line.args[1] != "full" && line.args[1] != "ok")) {
        failure = "usage: disk full|ok";
        return false;
    }
    if (line.args[1] == "full") {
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
