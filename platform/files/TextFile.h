#pragma once
// The text files the program is given to read (content files, scenario scripts, the
// preferences): only a plain file is read, up to a size no real one comes near, and a
// UTF-8 byte-order mark at its start is not part of the text.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/FileSystem.h"

namespace Platform {

class TextFile {
public:
    static constexpr uint64_t kMaxBytes = uint64_t{16} << 20;

    // Reads the whole file from the disk into `text`, without a byte-order mark: content
    // files and scripts, which are no data of the player's.
    static FileStatus Read(const std::string& path, std::string& text, uint64_t maxBytes = kMaxBytes);
    // The same through a given file system (the data folder's, DataStore::System()).
    static FileStatus Read(const FileSystem& system, const std::string& path, std::string& text,
                           uint64_t maxBytes = kMaxBytes);
    static std::string_view WithoutByteOrderMark(std::string_view text);
};

}  // namespace Platform
