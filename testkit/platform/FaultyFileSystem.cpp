/*
 * Passes each changing file operation on to inner_ until a write budget runs out, then answers
 * with a full-disk failure. Each operation asks AllowWrite first, so a refused one leaves the
 * inner files untouched.
 */
#include "testkit/platform/FaultyFileSystem.h"

namespace Platform {
namespace {
const char* const kDiskFull = "No space left on device";
}

// A negative writesLeft_ means no limit. With 2, two calls pass and the third fails; the count
// then stays at 0, so later calls fail too, each adding to failedWrites_.
bool FaultyFileSystem::AllowWrite() {
    if (writesLeft_ < 0) return true;
    if (writesLeft_ > 0) {
        --writesLeft_;
        return true;
    }
    ++failedWrites_;
    return false;
}

FileStatus FaultyFileSystem::CreateFolder(const std::string& path) {
    if (!AllowWrite()) return FileStatus::Fail("cannot create folder " + path + ": " + kDiskFull);
    return inner_.CreateFolder(path);
}

FileStatus FaultyFileSystem::WriteFileAtomic(const std::string& path, std::string_view contents) {
    if (!AllowWrite()) return FileStatus::Fail("cannot write " + path + ": " + kDiskFull);
    return inner_.WriteFileAtomic(path, contents);
}

// Deletes and renames use up the same budget as writes.
FileStatus FaultyFileSystem::DeleteFile(const std::string& path) {
    if (!AllowWrite()) return FileStatus::Fail("cannot delete " + path + ": " + kDiskFull);
    return inner_.DeleteFile(path);
}

FileStatus FaultyFileSystem::RenameFile(const std::string& from, const std::string& to) {
    if (!AllowWrite()) return FileStatus::Fail("cannot rename " + from + ": " + kDiskFull);
    return inner_.RenameFile(from, to);
}

FileStatus FaultyFileSystem::CopyFile(const std::string& from, const std::string& to) {
    if (!AllowWrite()) return FileStatus::Fail("cannot copy to " + to + ": " + kDiskFull);
    return inner_.CopyFile(from, to);
}

}  // namespace Platform
