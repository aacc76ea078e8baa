#pragma once
// The file operations the program uses for its persistent data, as one replaceable
// service. DiskFileSystem serves the game and the tools; tests install a
// FaultyFileSystem in front of it to make writes fail (a full disk, no permission).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Outcome of a file operation: ok, or failed with a short reason for the log.
struct FileStatus {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static FileStatus Ok() { return {}; }
    static FileStatus Fail(std::string reason) { return {false, std::move(reason)}; }
};

// What is found at a path, links followed. `Other` is anything that is not a plain
// file or a folder: a FIFO, a device, a socket, a link that leads nowhere.
enum class FileKind { Missing, File, Folder, Other };

struct FileInfo {
    FileKind kind = FileKind::Missing;
    uint64_t size = 0;  // bytes, for a plain file
};

class FileSystem {
public:
    static constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

    virtual ~FileSystem() = default;

    virtual bool IsFolder(const std::string& path) const = 0;
    virtual bool IsFile(const std::string& path) const = 0;
    // The kind of what is at the path and, for a plain file, its size; never blocks.
    virtual FileInfo Inspect(const std::string& path) const = 0;
    // Creates the folder and any missing parents; ok when it already exists.
    virtual FileStatus CreateFolder(const std::string& path) = 0;
    // Deletes the folder with everything in it.
    virtual FileStatus DeleteFolder(const std::string& path) = 0;
    // Names (not paths) of the plain files directly in the folder, in the order the
    // file system lists them. Empty when the folder cannot be read.
    virtual std::vector<std::string> ListFiles(const std::string& folder) const = 0;
    // Names of the folders directly in the folder, in listing order.
    virtual std::vector<std::string> ListFolders(const std::string& folder) const = 0;
    // Reads a whole plain file. Anything else (a folder, a FIFO, a device, a link that
    // leads nowhere) and a file of more than maxBytes fail without being read.
    virtual FileStatus ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const = 0;
    FileStatus ReadFile(const std::string& path, std::string& contents) const {
        return ReadFile(path, contents, kNoLimit);
    }
    // Replaces the file as one step: the text goes to a temporary file in the same
    // folder, is flushed to the disk and then renamed over the old file, so a crash
    // at any moment leaves either the old or the new complete file.
    virtual FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) = 0;
    // Removes a file; ok when it is already gone. The removal need not be durable at
    // once (the disk does not sync the folder). The base refuses.
    virtual FileStatus DeleteFile(const std::string& path);
    // Renames a file within one file system (replacing the target).
    virtual FileStatus RenameFile(const std::string& from, const std::string& to) = 0;
    // Copies a file; the target is replaced atomically as by WriteFileAtomic.
    virtual FileStatus CopyFile(const std::string& from, const std::string& to);

    // The temporary file WriteFileAtomic uses for a path. Such files are never
    // records: readers of a folder skip every name for which IsTemporaryName holds.
    static std::string TemporaryPathFor(const std::string& path);
    static bool IsTemporaryName(std::string_view fileName);
};

}  // namespace Platform
