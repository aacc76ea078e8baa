#pragma once
// FileSystem on the real disk (POSIX). Atomic writes go through a temporary file
// in the target's folder, fsync and rename, and the folder is synced afterwards.
#include "platform/files/FileSystem.h"

namespace Platform {

class DiskFileSystem : public FileSystem {
public:
    bool IsFolder(const std::string& path) const override;
    bool IsFile(const std::string& path) const override;
    FileInfo Inspect(const std::string& path) const override;
    FileStatus CreateFolder(const std::string& path) override;
    FileStatus DeleteFolder(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& folder) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override;
    using FileSystem::ReadFile;
    FileStatus ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const override;
    FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override;
    FileStatus DeleteFile(const std::string& path) override;
    FileStatus RenameFile(const std::string& from, const std::string& to) override;
};

}  // namespace Platform
