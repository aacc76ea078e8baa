/*
 * Each override calls Step() before every change it makes to the disk, so ending at step n leaves
 * exactly the first n-1 changes behind. Done() closes an operation and decides whether onCommit is
 * told of it. WriteFileAtomic on the journal's path opens a span in which Done() stays silent, and
 * DeleteFile on that path ends it.
 */
#include "tests/reliability/KillingFileSystem.h"

#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/files/SaveJournal.h"

namespace Reliability {
namespace {

using Platform::FileStatus;

// Writes the bytes to a new file; synced only when asked.
bool WriteRaw(const std::string& path, std::string_view bytes, bool sync) {
    // O_TRUNC lets WriteFileAtomic write the same temporary file three times over, each pass
    // starting from empty.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    // fsync and close stand before `&& ok`, so both still run after a short write and the
    // descriptor is released.
    if (sync) ok = ::fsync(fd) == 0 && ok;
    return ::close(fd) == 0 && ok;
}

}  // namespace

void KillingFileSystem::Step() {
    // steps_ is at least 1 when compared, so a killAt_ of 0 never matches. _exit runs no
    // destructors or exit handlers that could tidy up the half-done state.
    if (++steps_ == killAt_) ::_exit(kKilledExitCode);
}

bool KillingFileSystem::IsJournal(const std::string& path) const {
    return path == Platform::SaveJournal::PathIn(saveFolder_);
}

void KillingFileSystem::Done(bool endsJournal) {
    // The flag is cleared before the test below, so removing the journal is itself reported as a
    // commit.
    if (endsJournal) inJournal_ = false;
    if (!inJournal_ && onCommit) onCommit();
}

FileStatus KillingFileSystem::CreateFolder(const std::string& path) {
    Step();
    FileStatus status = disk_.CreateFolder(path);
    Done();
    return status;
}

FileStatus KillingFileSystem::DeleteFolder(const std::string& path) {
    Step();
    // A folder goes file by file before the folder itself.
    for (const std::string& name : disk_.ListFiles(path)) {
        ::unlink((path + "/" + name).c_str());
        // Counted after each unlink: with two files, ending at step 2 leaves one file, and at step
        // 3 an empty folder.
        Step();
    }
    FileStatus status = disk_.DeleteFolder(path);
    Done();
    return status;
}

FileStatus KillingFileSystem::WriteFileAtomic(const std::string& path, std::string_view contents) {
    // Set before the first step, so that the journal's own rename into place is not reported as a
    // commit.
    if (IsJournal(path)) inJournal_ = true;
    const std::string temporary = TemporaryPathFor(path);
    Step();
    // For 10 bytes, ending at step 2 of this write leaves 5 in the temporary file, at step 3 all
    // 10 unsynced, at step 4 all synced but not yet renamed. Until the rename, `path` keeps its
    // old contents.
    WriteRaw(temporary, contents.substr(0, contents.size() / 2), false);
    Step();
    if (!WriteRaw(temporary, contents, false)) return FileStatus::Fail("cannot write " + temporary);
    Step();
    WriteRaw(temporary, contents, true);
    Step();
    FileStatus status = disk_.RenameFile(temporary, path);
    Done();
    return status;
}

FileStatus KillingFileSystem::DeleteFile(const std::string& path) {
    Step();
    FileStatus status = disk_.DeleteFile(path);
    Done(IsJournal(path));
    return status;
}

FileStatus KillingFileSystem::RenameFile(const std::string& from, const std::string& to) {
    Step();
    FileStatus status = disk_.RenameFile(from, to);
    Done();
    return status;
}

}  // namespace Reliability
