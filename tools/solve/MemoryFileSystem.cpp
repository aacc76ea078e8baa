/*
 * Keeps a tree of files and folders in memory, so that reads, writes, renames and deletions never
 * touch the disk. Files map a path to its whole contents and folders are a set of paths, both
 * looked up by the path without its trailing slashes. Only LoadFromDisk reads real files; it
 * copies a folder in, and the other methods then work on that copy. Listing and deleting a folder
 * rely on both containers being sorted, which puts the paths that share a prefix side by side.
 */
#include "tools/solve/MemoryFileSystem.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Solve {

// A lone "/" stays. Dots and doubled inner slashes are not resolved, so a file must be asked for
// by the spelling it was stored under.
std::string MemoryFileSystem::Clean(const std::string& path) {
    std::string clean = path;
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    return clean;
}

// "a/b" gives "a", "/a" gives "/", and "a" gives an empty string; the last two end the walk in
// AddFolderChain.
std::string MemoryFileSystem::Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? std::string(slash == 0 ? "/" : "") : path.substr(0, slash);
}

// "/a/b/" adds "/a/b" and "/a"; the root itself is never stored.
void MemoryFileSystem::AddFolderChain(const std::string& path) {
    for (std::string folder = Clean(path); !folder.empty() && folder != "/"; folder = Parent(folder))
        folders_.insert(folder);
}

bool MemoryFileSystem::IsFolder(const std::string& path) const { return folders_.count(Clean(path)) != 0; }

Platform::FileStatus MemoryFileSystem::CreateFolder(const std::string& path) {
    if (IsFile(path)) return Platform::FileStatus::Fail("a file is in the way: " + path);
    AddFolderChain(path);
    return Platform::FileStatus::Ok();
}

// Succeeds for a folder that does not exist, too. The slash ending the prefix keeps "a/bc" when
// "a/b" is deleted.
Platform::FileStatus MemoryFileSystem::DeleteFolder(const std::string& path) {
    const std::string prefix = Clean(path) + "/";
    folders_.erase(Clean(path));
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->rfind(prefix, 0) == 0;) it = folders_.erase(it);
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.rfind(prefix, 0) == 0;) it = files_.erase(it);
    return Platform::FileStatus::Ok();
}

std::vector<std::string> MemoryFileSystem::ListFiles(const std::string& folder) const {
    std::vector<std::string> names;
    const std::string prefix = Clean(folder) + "/";
    // A further slash after the prefix means a deeper file: with "a/x" and "a/b/y", listing "a"
    // gives only "x".
    for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.rfind(prefix, 0) == 0; ++it)
        if (it->first.find('/', prefix.size()) == std::string::npos) names.push_back(it->first.substr(prefix.size()));
    return names;
}

std::vector<std::string> MemoryFileSystem::ListFolders(const std::string& folder) const {
    std::vector<std::string> names;
    const std::string prefix = Clean(folder) + "/";
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->rfind(prefix, 0) == 0; ++it)
        if (it->find('/', prefix.size()) == std::string::npos) names.push_back(it->substr(prefix.size()));
    return names;
}

Platform::FileInfo MemoryFileSystem::Inspect(const std::string& path) const {
    if (auto it = files_.find(Clean(path)); it != files_.end()) return {Platform::FileKind::File, it->second.size()};
    return {IsFolder(path) ? Platform::FileKind::Folder : Platform::FileKind::Missing, 0};
}

Platform::FileStatus MemoryFileSystem::ReadFile(const std::string& path, std::string& contents,
                                                uint64_t maxBytes) const {
    auto it = files_.find(Clean(path));
    if (it == files_.end()) return Platform::FileStatus::Fail("no such file: " + path);
    // A file of exactly maxBytes is still read; on either failure `contents` is left as it was.
    if (it->second.size() > maxBytes) return Platform::FileStatus::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    contents = it->second;
    return Platform::FileStatus::Ok();
}

Platform::FileStatus MemoryFileSystem::WriteFileAtomic(const std::string& path, std::string_view contents) {
    // Cleaned first, as the parent of "a/b/" would otherwise come out as "a/b".
    if (!IsFolder(Parent(Clean(path)))) return Platform::FileStatus::Fail("no such folder for " + path);
    files_[Clean(path)] = std::string(contents);
    return Platform::FileStatus::Ok();
}

Platform::FileStatus MemoryFileSystem::DeleteFile(const std::string& path) {
    if (files_.erase(Clean(path)) == 0) return Platform::FileStatus::Fail("no such file: " + path);
    return Platform::FileStatus::Ok();
}

Platform::FileStatus MemoryFileSystem::RenameFile(const std::string& from, const std::string& to) {
    auto it = files_.find(Clean(from));
    if (it == files_.end()) return Platform::FileStatus::Fail("no such file: " + from);
    // Taken out before the erase, which invalidates `it`. Storing comes last, so renaming a file
    // to itself keeps it.
    std::string contents = std::move(it->second);
    files_.erase(it);
    files_[Clean(to)] = std::move(contents);
    return Platform::FileStatus::Ok();
}

void MemoryFileSystem::LoadFromDisk(const std::string& folder) {
    std::error_code error;
    AddFolderChain(folder);
    // With the error code, a folder that cannot be opened ends the loop instead of throwing.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string path = it->path().string();
        if (it->is_directory(error)) {
            AddFolderChain(path);
        } else if (it->is_regular_file(error)) {
            // Binary, so that no line ending is converted and sizes match the disk.
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            AddFolderChain(Parent(path));
            files_[path] = text.str();
        }
    }
}

}  // namespace Solve
