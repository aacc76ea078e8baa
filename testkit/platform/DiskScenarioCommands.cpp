// The scenario command of the file layer:
//   disk full|ok    from now on every write of the data folder fails as on a full
//                   disk (reads still work), or writes work again
#include <string>

#include "platform/files/DiskFileSystem.h"
#include "platform/files/DataStore.h"
#include "testkit/platform/FaultyFileSystem.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

// The full disk of a data store: kept by the store, so that it stays full across a
// restart of the session's engine.
struct FullDisk {
    DiskFileSystem disk;
    FaultyFileSystem faulty{disk};
};

bool DiskCommand(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    bool full = false;
    ScenarioArgs args(line, failure);
    if (!args.Expect(1, "disk full|ok") || !args.Choice(1, {{"full", true}, {"ok", false}}, full)) return false;
    DataStore& store = runner.GetSession().Files();
    FaultyFileSystem& disk = store.Own<FullDisk>().faulty;
    if (full) {
        disk.FailWritesAfter(0);
        store.Install(&disk);
    } else {
        disk.Heal();
        store.Install(nullptr);
    }
    return true;
}

}  // namespace

void RegisterDiskScenarioCommands() {
    ScenarioRunner::Register("disk", DiskCommand);
}

}  // namespace Platform
