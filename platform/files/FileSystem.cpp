/*
 * Supplies the shared defaults: copying built from the virtual read and atomic write, a refusing
 * delete, and the naming rule for temporary files.
 */
#include "platform/files/FileSystem.h"

namespace Platform {
namespace {
constexpr std::string_view kTemporarySuffix = ".tmp";
}

FileStatus FileSystem::CopyFile(const std::string& from, const std::string& to) {
    std::string contents;
    // A failed read returns before the target is touched.
    if (FileStatus read = ReadFile(from, contents); !read) return read;
    return WriteFileAtomic(to, contents);
}

FileStatus FileSystem::DeleteFile(const std::string& path) {
    return FileStatus::Fail("cannot delete " + path + ": not supported");
}

std::string FileSystem::TemporaryPathFor(const std::string& path) {
    return path + std::string(kTemporarySuffix);
}

bool FileSystem::IsTemporaryName(std::string_view fileName) {
    // The length test comes first, because the subtraction below would wrap around for a shorter
    // name.
    return fileName.size() >= kTemporarySuffix.size() &&
           fileName.substr(fileName.size() - kTemporarySuffix.size()) == kTemporarySuffix;
}

}  // namespace Platform
