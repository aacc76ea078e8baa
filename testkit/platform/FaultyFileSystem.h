#pragma once
// A FileSystem for tests: passes every call to another one, but once armed makes
// the writing operations fail as a full disk would, leaving the inner files as
// they were. Install it with DataStore::Install and restore with Install(nullptr).
#include "platform/files/FileSystem.h"

namespace Platform {

class FaultyFileSystem : public FileSystem {
public:
    explicit FaultyFileSystem(FileSystem& inner) : inner_(inner) {}

    // Lets `successfulWrites` more writes through, then fails every write.
    void FailWritesAfter(int successfulWrites) { writesLeft_ = successfulWrites; }
    // Lets every write through again.
    void Heal() { writesLeft_ = -1; }
    // Writes refused so far.
    int FailedWrites() const { return failedWrites_; }

    bool IsFolder(const std::string& path) const override { return inner_.IsFolder(path); }
    bool IsFile(const std::string& path) const override { return inner_.IsFile(path); }
    FileInfo Inspect(const std::string& path) const override { return inner_.Inspect(path); }
    FileStatus CreateFolder(const std::string& path) override;
    FileStatus DeleteFolder(const std::string& path) override { return inner_.DeleteFolder(path); }
    std::vector<std::string> ListFiles(const std::string& folder) const override { return inner_.ListFiles(folder); }
    std::vector<std::string> ListFolders(const std::string& folder) const override { return inner_.ListFolders(folder); }
    using FileSystem::ReadFile;
    FileStatus ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const override {
        return inner_.ReadFile(path, contents, maxBytes);
    }
    FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override;
    FileStatus DeleteFile(const std::string& path) override;
    FileStatus RenameFile(const std::string& from, const std::string& to) override;
    FileStatus CopyFile(const std::string& from, const std::string& to) override;

private:
    // False when this write is to fail; counts it either way.
    bool AllowWrite();

    FileSystem& inner_;
    int writesLeft_ = -1;  // -1: unlimited
    int failedWrites_ = 0;
};

}  // namespace Platform
