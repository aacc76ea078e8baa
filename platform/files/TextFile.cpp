/*
 * Reads text through a FileSystem, by default one DiskFileSystem shared by all calls, and drops a
 * leading UTF-8 byte-order mark.
 */
#include "platform/files/TextFile.h"

#include "platform/files/DiskFileSystem.h"

namespace Platform {
namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}

FileStatus TextFile::Read(const std::string& path, std::string& text, uint64_t maxBytes) {
    static const DiskFileSystem disk;
    return Read(disk, path, text, maxBytes);
}

FileStatus TextFile::Read(const FileSystem& system, const std::string& path, std::string& text, uint64_t maxBytes) {
    FileStatus status = system.ReadFile(path, text, maxBytes);
    // Only the first three bytes are tested, so a mark further in stays part of the text.
    if (status && text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return status;
}

std::string_view TextFile::WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

}  // namespace Platform
