/*
 * Carries out the file operations with POSIX calls and the standard filesystem library, reporting
 * failures as a status or an empty result. Replacing a file follows a strict order: write a
 * temporary file, sync it, close it, rename it over the target, then sync the folder. Until the
 * rename, the old file is untouched, and a failed step removes the temporary file. Reading checks
 * the opened descriptor before it takes any bytes.
 */
#include "platform/files/DiskFileSystem.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace fs = std::filesystem;

namespace {

// Call this before any close or unlink on the failure path, as those may overwrite errno.
FileStatus FailWithErrno(const std::string& what, const std::string& path) {
    return FileStatus::Fail(what + " " + path + ": " + std::strerror(errno));
}

// A bare file name has no parent part; "." then names the current folder, which can be opened for
// syncing.
std::string ParentFolder(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// Writes the whole text to the descriptor, going on after short writes.
bool WriteAll(int fd, std::string_view contents) {
    const char* data = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        // write may take less than asked: if 4096 of 10000 bytes go out, the next pass offers the
        // remaining 5904.
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

// Makes a rename inside the folder durable.
void SyncFolder(const std::string& folder) {
    // On POSIX the new name is an entry of the folder, so the folder itself is opened and synced.
    // A failure here is not reported, as the rename has already happened.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::vector<std::string> ListEntries(const std::string& folder, bool wantFolders) {
    std::vector<std::string> names;
    std::error_code error;
    // An error while opening or advancing ends the loop, and the names gathered so far are
    // returned.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error, so one entry that cannot be examined is left out
        // without ending the listing.
        std::error_code typeError;
        bool isFolder = it->is_directory(typeError);
        bool isFile = it->is_regular_file(typeError);
        if (wantFolders ? isFolder : isFile) names.push_back(it->path().filename().string());
    }
    return names;
}

}  // namespace

bool DiskFileSystem::IsFolder(const std::string& path) const {
    // The overload with an error code does not throw; a path that cannot be examined answers
    // false.
    std::error_code error;
    return fs::is_directory(path, error);
}

bool DiskFileSystem::IsFile(const std::string& path) const {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

FileStatus DiskFileSystem::CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return FileStatus::Fail("cannot create folder " + path + ": " + error.message());
    return FileStatus::Ok();
}

FileStatus DiskFileSystem::DeleteFolder(const std::string& path) {
    std::error_code error;
    // A folder that does not exist is no error for remove_all, so deleting it twice succeeds.
    fs::remove_all(path, error);
    if (error) return FileStatus::Fail("cannot delete folder " + path + ": " + error.message());
    return FileStatus::Ok();
}

std::vector<std::string> DiskFileSystem::ListFiles(const std::string& folder) const {
    return ListEntries(folder, false);
}

std::vector<std::string> DiskFileSystem::ListFolders(const std::string& folder) const {
    return ListEntries(folder, true);
}

FileInfo DiskFileSystem::Inspect(const std::string& path) const {
    struct stat info{};
    // stat follows links and so fails on a dangling one; lstat looks at the link itself and tells
    // it from a missing path.
    if (::stat(path.c_str(), &info) != 0) {
        // A link that leads nowhere is there all the same.
        struct stat link{};
        return {::lstat(path.c_str(), &link) == 0 ? FileKind::Other : FileKind::Missing, 0};
    }
    if (S_ISREG(info.st_mode)) return {FileKind::File, static_cast<uint64_t>(info.st_size)};
    return {S_ISDIR(info.st_mode) ? FileKind::Folder : FileKind::Other, 0};
}

// Opened without blocking (a FIFO would wait for a writer) and looked at through the
// descriptor, so what is read is what was looked at.
FileStatus DiskFileSystem::ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const {
    contents.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FailWithErrno("cannot open", path);
    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return FileStatus::Fail(path + " is not a plain file");
    }
    // Refuses a file already too large before reading or reserving memory for it.
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return FileStatus::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
    }
    contents.reserve(static_cast<size_t>(info.st_size));
    char chunk[16384];
    for (;;) {
        ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR) continue;
            FileStatus status = FailWithErrno("cannot read", path);
            ::close(fd);
            return status;
        }
        if (got == 0) break;
        // The limit is tested before appending, so contents never exceeds maxBytes. With a limit
        // of 20000 and 16384 bytes held, another 5000 would make 21384, and the read fails.
        if (contents.size() + static_cast<uint64_t>(got) > maxBytes) {  // it grew while being read
            ::close(fd);
            contents.clear();
            return FileStatus::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
        }
        contents.append(chunk, static_cast<size_t>(got));
    }
    ::close(fd);
    return FileStatus::Ok();
}

FileStatus DiskFileSystem::WriteFileAtomic(const std::string& path, std::string_view contents) {
    // The temporary file sits beside the target, since rename cannot cross file systems.
    const std::string temporary = TemporaryPathFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FailWithErrno("cannot create", temporary);
    // The data must be on the disk before the rename; otherwise a crash could leave the new name
    // on incomplete contents.
    if (!WriteAll(fd, contents) || ::fsync(fd) != 0) {
        // The message is built first, while errno still belongs to the failed call.
        FileStatus status = FailWithErrno("cannot write", temporary);
        ::close(fd);
        ::unlink(temporary.c_str());
        return status;
    }
    // Some file systems report a write error only at close, so this too must succeed before the
    // old file is replaced.
    if (::close(fd) != 0) {
        FileStatus status = FailWithErrno("cannot close", temporary);
        ::unlink(temporary.c_str());
        return status;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        FileStatus status = FailWithErrno("cannot replace", path);
        ::unlink(temporary.c_str());
        return status;
    }
    SyncFolder(ParentFolder(path));
    return FileStatus::Ok();
}

FileStatus DiskFileSystem::DeleteFile(const std::string& path) {
    // Not synced: the journal's removal only has to be durable before the next
    // journal, whose rename syncs the folder; losing it to a power cut repeats
    // changes that are on the disk already.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return FailWithErrno("cannot delete", path);
    return FileStatus::Ok();
}

FileStatus DiskFileSystem::RenameFile(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return FailWithErrno("cannot rename", from);
    SyncFolder(ParentFolder(to));
    return FileStatus::Ok();
}

}  // namespace Platform
