#pragma once
// A FileSystem that keeps every file in memory. The solver installs it so that the
// processes it forks from one another each keep their own saves, and so that a
// state's records cost no disk writes.
#include <map>
#include <set>

#include "platform/files/FileSystem.h"

namespace Solve {

class MemoryFileSystem : public Platform::FileSystem {
public:
    bool IsFolder(const std::string& path) const override;
    bool IsFile(const std::string& path) const override { return files_.count(Clean(path)) != 0; }
    Platform::FileStatus CreateFolder(const std::string& path) override;
    Platform::FileStatus DeleteFolder(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& folder) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override;
    Platform::FileInfo Inspect(const std::string& path) const override;
    using Platform::FileSystem::ReadFile;
    Platform::FileStatus ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const override;
    Platform::FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override;
    Platform::FileStatus DeleteFile(const std::string& path) override;
    Platform::FileStatus RenameFile(const std::string& from, const std::string& to) override;

    // Copies every file below `folder` on the disk into memory at the same paths.
    void LoadFromDisk(const std::string& folder);

private:
    static std::string Clean(const std::string& path);
    static std::string Parent(const std::string& path);
    void AddFolderChain(const std::string& path);

    std::map<std::string, std::string> files_;
    std::set<std::string> folders_;
};

}  // namespace Solve
