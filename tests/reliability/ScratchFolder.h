#pragma once
// A fresh folder of one reliability test run, removed again at the end. It lies in
// memory (/dev/shm) where that can be written, so that the many small synced writes
// of the game cost little, and otherwise in the temporary folder.
#include <string>

namespace Reliability {

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& stem);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return path_; }
    // A new data folder inside, with the preferences of a player who has seen the
    // tips already (so no first-start panel covers the room).
    std::string NewDataFolder(const std::string& name) const;

private:
    std::string path_;
};

}  // namespace Reliability
