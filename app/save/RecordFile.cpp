/*
 * Turns a path into a filled record or a state with a reason. The path is inspected, its size
 * checked, the text read and then parsed, and the first step that fails decides the state.
 */
#include "app/save/RecordFile.h"

#include "platform/files/FileSystem.h"

namespace Ember {
namespace {

using Platform::FileKind;

RecordFileStatus Damaged(std::string reason) { return {RecordFileState::Damaged, std::move(reason)}; }

}  // namespace

RecordFileStatus RecordFile::Read(const Platform::FileSystem& system, const std::string& path, SaveRecord& record) {
    const Platform::FileInfo info = system.Inspect(path);
    switch (info.kind) {
        case FileKind::Missing: return {RecordFileState::Missing, "there is no such file"};
        case FileKind::Folder: return Damaged("it is a folder, not a file");
        case FileKind::Other: return Damaged("it is not a plain file (a FIFO, a device or a link that leads nowhere)");
        case FileKind::File: break;
    }
    if (info.size > kMaxBytes)
        return Damaged("the file is " + std::to_string(info.size) + " bytes, more than a record can be (" +
                       std::to_string(kMaxBytes) + ")");
    std::string text;
    // The limit is passed here too, since the file can grow after Inspect measured it.
    if (Platform::FileStatus status = system.ReadFile(path, text, kMaxBytes); !status)
        return {RecordFileState::Unreadable, status.error};
    if (text.empty()) return Damaged("the file is empty");
    std::string error;
    // A failed parse can leave the record half filled, because binary is assigned before
    // saveSlotNo is checked.
    if (!record.FromJson(text, error)) return Damaged(std::move(error));
    return {};
}

bool RecordFile::Exists(const Platform::FileSystem& system, const std::string& path) {
    return system.Inspect(path).kind != FileKind::Missing;
}

}  // namespace Ember
