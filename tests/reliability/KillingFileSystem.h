#pragma once
// The disk as a program killed in the middle of saving leaves it: every writing
// operation is taken apart into the steps the kernel sees (a temporary file half
// written, written, synced, renamed into place; a folder's files removed one by one),
// and at the chosen step the process ends at once (_exit), as with SIGKILL. With no
// step chosen it counts the steps, and after each commit of the save journal (the
// journal removed, or a change outside a journal) hands the save folder's state to
// a listener.
#include <functional>
#include <string>

#include "platform/files/DiskFileSystem.h"

namespace Reliability {

class KillingFileSystem : public Platform::FileSystem {
public:
    static constexpr int kKilledExitCode = 77;

    // Ends the process at step `killAt` (1-based); 0: never.
    KillingFileSystem(std::string saveFolder, int killAt) : saveFolder_(std::move(saveFolder)), killAt_(killAt) {}

    int Steps() const { return steps_; }
    std::function<void()> onCommit;

    bool IsFolder(const std::string& path) const override { return disk_.IsFolder(path); }
    bool IsFile(const std::string& path) const override { return disk_.IsFile(path); }
    std::vector<std::string> ListFiles(const std::string& folder) const override { return disk_.ListFiles(folder); }
    std::vector<std::string> ListFolders(const std::string& folder) const override {
        return disk_.ListFolders(folder);
    }
    Platform::FileInfo Inspect(const std::string& path) const override { return disk_.Inspect(path); }
    using Platform::FileSystem::ReadFile;
    Platform::FileStatus ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const override {
        return disk_.ReadFile(path, contents, maxBytes);
    }
    Platform::FileStatus CreateFolder(const std::string& path) override;
    Platform::FileStatus DeleteFolder(const std::string& path) override;
    Platform::FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override;
    Platform::FileStatus DeleteFile(const std::string& path) override;
    Platform::FileStatus RenameFile(const std::string& from, const std::string& to) override;

private:
    // One step of the disk; the process ends here when it is the chosen one.
    void Step();
    // A change is over: outside a journal it is a commit of its own.
    void Done(bool endsJournal = false);
    bool IsJournal(const std::string& path) const;

    Platform::DiskFileSystem disk_;
    std::string saveFolder_;
    int killAt_;
    int steps_ = 0;
    bool inJournal_ = false;
};

}  // namespace Reliability
