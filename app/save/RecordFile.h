#pragma once
// Reading one record file, as the game and the save tool read it. What is at the path
// is looked at before anything is read: only a plain file of at most kMaxBytes is read
// (record files are a few kilobytes); a folder, a FIFO, a device, a link that leads
// nowhere or a huge file is a damaged record, and reading never waits or runs out of
// memory on one.
#include <cstdint>
#include <string>

#include "app/save/SaveRecord.h"
#include "platform/files/FileSystem.h"

namespace Ember {

enum class RecordFileState {
    Read,        // the record was filled from the file
    Missing,     // nothing is at the path
    Damaged,     // something is there, but no readable record
    Unreadable,  // the file system refused to read it (no permission, an I/O error)
};

struct RecordFileStatus {
    RecordFileState state = RecordFileState::Read;
    std::string reason;  // one short line for the log; empty when read

    bool IsRead() const { return state == RecordFileState::Read; }
};

class RecordFile {
public:
    static constexpr uint64_t kMaxBytes = uint64_t{4} << 20;

    // Reads through `system` (the data folder's, or any folder's for the save tool).
    static RecordFileStatus Read(const Platform::FileSystem& system, const std::string& path, SaveRecord& record);
    // True when anything at all is at the path (a record file, damaged or not).
    static bool Exists(const Platform::FileSystem& system, const std::string& path);
};

}  // namespace Ember
