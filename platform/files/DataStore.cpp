/*
 * Picks the starting data folder from the environment and keeps the folder path in one form.
 */
#include "platform/files/DataStore.h"

#include <cstdlib>

namespace Platform {
namespace {

std::string PerUserDataFolder() {
    // An empty variable counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tworooms";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tworooms";
    return "tworooms-data";
}

}  // namespace

DataStore::DataStore() : folder_(PerUserDataFolder()) {}

// "/data//" becomes "/data", while "/" alone stays as it is.
void DataStore::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    folder_ = std::move(folder);
}

}  // namespace Platform
