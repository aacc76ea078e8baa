#include "platform/files/Files.h"

#include <cstdlib>

#include "platform/files/DiskFileSystem.h"
#include "platform/files/JournalFileSystem.h"

namespace Platform {
namespace {

DiskFileSystem& Disk() {
    static DiskFileSystem disk;
    return disk;
}

JournalFileSystem& Front() {
    static JournalFileSystem journal(Disk());
    return journal;
}

std::string PerUserDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tworooms";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tworooms";
    return "tworooms-data";
}

std::string& DataFolderSetting() {
    static std::string folder = PerUserDataFolder();
    return folder;
}

}  // namespace

FileSystem& Files::System() { return Front(); }

JournalFileSystem& Files::Journal() { return Front(); }

FileSystem& Files::Installed() { return Front().Inner(); }

void Files::Install(FileSystem* system) { Front().SetInner(system ? *system : Disk()); }

const std::string& Files::DataFolder() { return DataFolderSetting(); }

void Files::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    DataFolderSetting() = std::move(folder);
}

}  // namespace Platform
