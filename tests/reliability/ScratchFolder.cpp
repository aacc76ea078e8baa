/*
 * Makes a uniquely named folder on construction, hands out data folders inside it and deletes the
 * whole tree on destruction.
 */
#include "tests/reliability/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace Reliability {
namespace fs = std::filesystem;

ScratchFolder::ScratchFolder(const std::string& stem) {
    std::error_code error;
    const bool inMemory = fs::is_directory("/dev/shm", error) && access("/dev/shm", W_OK) == 0;
    const fs::path parent = inMemory ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (parent / ("tworooms-" + stem + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder from " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, error);
}

std::string ScratchFolder::NewDataFolder(const std::string& name) const {
    const fs::path folder = fs::path(path_) / name;
    std::error_code error;
    // Clears what an earlier call with the same name left.
    fs::remove_all(folder, error);
    fs::create_directories(folder);
    std::ofstream(folder / "Preferences.json") << R"({"ShowTips":1})";
    return folder.string();
}

}  // namespace Reliability
