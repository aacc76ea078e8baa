#pragma once
// A new, empty folder under the system's temporary folder, removed with everything in
// it when the object goes. A headless run without --data-dir keeps its saves in one,
// so that trying a scenario never touches the player's own data folder.
#include <string>

namespace Platform {

class TemporaryFolder {
public:
    // Makes <temp>/<stem>-XXXXXX; Path() is empty when that failed (logged).
    explicit TemporaryFolder(const std::string& stem);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Platform
