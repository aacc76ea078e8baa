/*
 * The constructor makes a uniquely named folder and the destructor removes it; path_ links the two
 * and stays empty when creation failed, so that the destructor then deletes nothing.
 */
#include "platform/files/TemporaryFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/log/Log.h"

namespace Platform {

TemporaryFolder::TemporaryFolder(const std::string& stem) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / (stem + "-XXXXXX")).string();
    // mkdtemp fills in the X's in place, so pattern is the real name only once the call succeeds.
    if (mkdtemp(pattern.data())) {
        path_ = pattern;
    } else {
        Log::Error("No temporary folder could be made in " + base.string() + ": " + std::strerror(errno));
    }
}

TemporaryFolder::~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (error) Log::Warning("The temporary folder " + path_ + " could not be removed: " + error.message());
}

}  // namespace Platform
