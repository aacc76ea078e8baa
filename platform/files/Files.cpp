/*
 * Forwards static calls to one DataStore that the whole process shares.
 */
#include "platform/files/Files.h"

#include "platform/files/DataStore.h"

namespace Platform {

DataStore& Files::Store() {
    // Being local, it is constructed by the first caller, so start-up code of other files can
    // already use it.
    static DataStore store;
    return store;
}

FileSystem& Files::System() { return Store().System(); }

JournalFileSystem& Files::Journal() { return Store().Journal(); }

FileSystem& Files::Installed() { return Store().Installed(); }

void Files::Install(FileSystem* system) { Store().Install(system); }

const std::string& Files::DataFolder() { return Store().DataFolder(); }

void Files::SetDataFolder(std::string folder) { Store().SetDataFolder(std::move(folder)); }

}  // namespace Platform
