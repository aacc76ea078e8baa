/*
 * Keeps records as JSON files in slot folders and carries failed writes over to later attempts.
 * Every path is built through SaveFolderMaster, which first drops state left from another data
 * folder. A save turns the record into text, makes a folder that is still owed, puts a damaged
 * file aside and then writes; on failure the text waits in the SaveMemory held by the store. A
 * load marks damaged files there, and the next write to that path acts on the mark. A successful
 * save also retries whatever waits.
 */
#include "app/save/JsonSaveModel.h"

#include <cstdint>
#include <map>
#include <set>

#include "app/save/RecordFile.h"
#include "platform/files/DataStore.h"
#include "platform/files/JournalFileSystem.h"
#include "platform/log/Log.h"

namespace Ember {
namespace {

using Platform::FileStatus;
using Platform::Log;

const std::string kPrefix = "Ember : JsonSave > ";

// What the save layer remembers about the data store's folder: record files found
// damaged by Load (until they are read fine or kept aside), records whose latest text
// could not be written (by file path) and slot folders that could not be made. The
// last two belong to the data folder in use and are forgotten when it changes.
struct UnsavedRecord {
    int slot;
    std::string name;
    std::string text;
};
struct SaveMemory {
    std::set<std::string> damagedPaths;
    std::map<std::string, UnsavedRecord> unsavedRecords;
    std::set<int> unmadeSlots;
    std::string dataFolder;        // the folder saveFolderMaster was made for
    std::string saveFolderMaster;
};
SaveMemory& Memory(Platform::DataStore& store) { return store.Own<SaveMemory>(); }

std::set<std::string>& DamagedPaths(Platform::DataStore& store) { return Memory(store).damagedPaths; }
std::map<std::string, UnsavedRecord>& UnsavedRecords(Platform::DataStore& store) {
    return Memory(store).unsavedRecords;
}
std::set<int>& UnmadeSlots(Platform::DataStore& store) { return Memory(store).unmadeSlots; }

std::string SlotMissing(int slot) { return kPrefix + "スロット" + std::to_string(slot) + "がないよ〜"; }

std::string ResolveName(std::string_view typeName, std::string_view slotName) {
    return std::string(slotName.empty() ? typeName : slotName);
}

}  // namespace

// Before a damaged record file is replaced, it (or the folder, FIFO or link in its
// place) is renamed to the first free "<file>.damaged", "<file>.damaged-2", ... so
// that it can still be looked at or repaired.
bool JsonSaveModel::KeepDamagedFile(const std::string& path, const std::string& name) {
    if (!DamagedPaths(store_).count(path)) return true;
    auto& system = store_.System();
    if (RecordFile::Exists(system, path)) {
        std::string keptPath = path + ".damaged";
        for (int n = 2; RecordFile::Exists(system, keptPath); ++n)
            keptPath = path + ".damaged-" + std::to_string(n);
        // A failed rename keeps the mark and stops the write, so the damaged file is not
        // overwritten and the next save tries to rename it again.
        if (FileStatus status = system.RenameFile(path, keptPath); !status) {
            Log::Error(kPrefix + "壊れた" + name + ".jsonを残せないので保存しないよ〜 (" + status.error + ")");
            return false;
        }
        Log::Warning(kPrefix + "壊れた" + name + ".jsonを" + keptPath.substr(keptPath.rfind('/') + 1) +
                     "として残したよ");
    }
    DamagedPaths(store_).erase(path);
    return true;
}

// The reference points into the store's memory, so its text changes when the data folder does.
const std::string& JsonSaveModel::SaveFolderMaster() {
    SaveMemory& memory = Memory(store_);
    std::string& dataFolder = memory.dataFolder;
    std::string& saveFolderMaster = memory.saveFolderMaster;
    if (saveFolderMaster.empty() || dataFolder != store_.DataFolder()) {
        dataFolder = store_.DataFolder();
        saveFolderMaster = dataFolder + "/SaveData/";
        // Waiting texts are keyed by full paths under the old folder, and unmade slots are bare
        // numbers that would be created under the new one, so both go before the root moves.
        UnsavedRecords(store_).clear();
        UnmadeSlots(store_).clear();
        // Before any record is read: an interrupted save is finished or discarded.
        store_.Journal().SetRoot(saveFolderMaster);
    }
    return saveFolderMaster;
}

std::string JsonSaveModel::SlotFolder(int slot) { return SaveFolderMaster() + std::to_string(slot); }

// With data folder /data, slot 2 and the name ItemData, the path is
// /data/SaveData/2/ItemData.json.
std::string JsonSaveModel::GetSaveFilePath(std::string_view fileName, int slot) {
    return SlotFolder(slot) + "/" + std::string(fileName) + ".json";
}

bool JsonSaveModel::HasSlot(int slot) { return store_.System().IsFolder(SlotFolder(slot)); }

bool JsonSaveModel::HasSaveData(int defaultSlotNo, int saveSlotAmount) {
    bool found = false;
    // The 64-bit counter keeps the end of the range from overflowing: starting at 2147483647 with
    // an amount of 2, the loop checks that slot and skips 2147483648. A zero or negative amount
    // gives false.
    for (int64_t slot = defaultSlotNo; slot < int64_t{defaultSlotNo} + saveSlotAmount; ++slot)
        if (slot <= INT32_MAX && HasSlot(static_cast<int>(slot))) found = true;
    return found;
}

bool JsonSaveModel::CreateSlot(int slot) {
    if (HasSlot(slot)) {
        Log::Warning("スロット" + std::to_string(slot) + "はもうあるよ〜");
        return true;
    }
    if (FileStatus status = store_.System().CreateFolder(SlotFolder(slot)); !status) {
        Log::Error(kPrefix + "スロット" + std::to_string(slot) + "を作れなかったよ〜 (" + status.error + ")");
        // The mark lets SaveRecordFile accept records for this slot although its folder is absent,
        // and lets a retry make the folder.
        UnmadeSlots(store_).insert(slot);
        return false;
    }
    UnmadeSlots(store_).erase(slot);
    return true;
}

bool JsonSaveModel::DeleteSlot(int slot) {
    if (!HasSlot(slot)) {
        // A slot without a folder can still have records waiting; left there, a retry would make
        // the folder and bring the deleted slot back.
        ForgetUnsaved(slot);
        // Here an ideographic space takes the place of the usual space after ">".
        Log::Warning("Ember : JsonSave >\u3000スロット" + std::to_string(slot) + "はなかったよ〜");
        return true;
    }
    if (FileStatus status = store_.System().DeleteFolder(SlotFolder(slot)); !status) {
        Log::Error(kPrefix + "スロット" + std::to_string(slot) + "を消せなかったよ〜 (" + status.error + ")");
        return false;
    }
    ForgetUnsaved(slot);
    return true;
}

bool JsonSaveModel::CopySlot(int copySlot, int pasteSlot) {
    if (copySlot == pasteSlot) {
        Log::Warning(kPrefix + "スロット" + std::to_string(copySlot) + "は自分にはコピーしないよ〜");
        return false;
    }
    if (!HasSlot(copySlot)) {
        Log::Error(SlotMissing(copySlot));
        return false;
    }
    // Both refusals above come before this deletion, so they cost no data. Deleting rather than
    // copying over removes files that copySlot does not have.
    if (HasSlot(pasteSlot) && !DeleteSlot(pasteSlot)) return false;
    if (!CreateSlot(pasteSlot)) return false;
    auto& system = store_.System();
    const std::string source = SlotFolder(copySlot) + "/";
    const std::string target = SlotFolder(pasteSlot) + "/";
    for (const std::string& file : system.ListFiles(source)) {
        if (Platform::FileSystem::IsTemporaryName(file)) continue;
        if (FileStatus status = system.CopyFile(source + file, target + file); !status) {
            Log::Error(kPrefix + file + "をコピーできなかったよ〜 (" + status.error + ")");
            return false;
        }
    }
    return true;
}

void JsonSaveModel::ForgetUnsaved(int slot) {
    UnmadeSlots(store_).erase(slot);
    std::erase_if(UnsavedRecords(store_), [slot](const auto& entry) { return entry.second.slot == slot; });
}

bool JsonSaveModel::WriteRecordText(const std::string& path, const std::string& name, int slot,
                                    const std::string& text, bool quiet) {
    // A folder still owed is made before anything is written into it; the mark stays when that
    // fails, so each later attempt tries again.
    if (UnmadeSlots(store_).count(slot)) {
        if (!store_.System().CreateFolder(SlotFolder(slot))) return false;
        UnmadeSlots(store_).erase(slot);
    }
    if (!KeepDamagedFile(path, name)) return false;
    if (FileStatus status = store_.System().WriteFileAtomic(path, text); !status) {
        if (!quiet) Log::Error(kPrefix + name + ".jsonを保存できなかったよ〜 (" + status.error + ")");
        return false;
    }
    return true;
}

bool JsonSaveModel::SaveRecordFile(SaveRecord& data, std::string_view typeName, int slot, std::string_view slotName) {
    // A slot whose folder could not be made is not missing: its records wait for it.
    if (!HasSlot(slot) && !UnmadeSlots(store_).count(slot)) {
        Log::Error(SlotMissing(slot));
        return false;
    }
    const std::string text = data.ToJson();
    const std::string name = ResolveName(typeName, slotName);
    const std::string path = GetSaveFilePath(name, slot);
    if (!WriteRecordText(path, name, slot, text, false)) {
        // Keyed by path, so a newer failed save replaces the older text and a retry writes the
        // latest one.
        UnsavedRecords(store_)[path] = {slot, name, text};
        return false;
    }
    // Must come before the retry below, which would otherwise write an older waiting text over the
    // one just saved.
    UnsavedRecords(store_).erase(path);
    // Writing works (again): what waits goes to the disk too.
    if (HasUnsavedRecords()) RetryUnsavedRecords();
    // The result concerns this record alone, even when the retry leaves others waiting.
    return true;
}

bool JsonSaveModel::HasUnsavedRecords() {
    return !UnsavedRecords(store_).empty() || !UnmadeSlots(store_).empty() || store_.Journal().HasPending();
}

bool JsonSaveModel::RetryUnsavedRecords() {
    SaveFolderMaster();  // forgets what belongs to an earlier data folder
    if (!HasUnsavedRecords()) return true;
    // The result is held back so that a failing journal does not keep the records and folders from
    // being tried.
    const bool journalDone = store_.Journal().Retry();
    auto& records = UnsavedRecords(store_);
    for (auto it = records.begin(); it != records.end();) {
        if (WriteRecordText(it->first, it->second.name, it->second.slot, it->second.text, true)) {
            it = records.erase(it);
        } else {
            ++it;
        }
    }
    // Slots with waiting records may have had their folder made above; this covers those left,
    // such as a slot whose creation failed before anything was saved to it.
    for (auto it = UnmadeSlots(store_).begin(); it != UnmadeSlots(store_).end();)
        it = store_.System().CreateFolder(SlotFolder(*it)) ? UnmadeSlots(store_).erase(it) : std::next(it);
    if (records.empty() && UnmadeSlots(store_).empty()) {
        // With no record or folder waiting, the journal alone decides, and the message is logged
        // only once all three are done.
        if (!journalDone) return false;
        Log::Info(kPrefix + "保存できなかった記録を全部保存したよ");
        return true;
    }
    return false;
}

bool JsonSaveModel::LoadRecordFile(SaveRecord& data, std::string_view typeName, int slot, std::string_view slotName) {
    if (!HasSlot(slot)) Log::Error(SlotMissing(slot));
    const std::string name = ResolveName(typeName, slotName);
    const std::string path = GetSaveFilePath(name, slot);
    const RecordFileStatus status = RecordFile::Read(store_.System(), path, data);
    switch (status.state) {
        // Clears an earlier damage mark, since the file can now be replaced without keeping it
        // aside.
        case RecordFileState::Read: DamagedPaths(store_).erase(path); return true;
        case RecordFileState::Missing: Log::Error(kPrefix + name + ".jsonがないよ〜"); return false;
        case RecordFileState::Unreadable:
            Log::Error(kPrefix + name + ".jsonを読めなかったよ〜 (" + status.reason + ")");
            return false;
        case RecordFileState::Damaged: break;
    }
    Log::Error(kPrefix + "スロット" + std::to_string(slot) + "の" + name + ".jsonは壊れているよ〜 (" + status.reason + ")");
    // KeepDamagedFile looks for this mark at the next save. Missing and Unreadable return earlier
    // and leave the marks as they are.
    DamagedPaths(store_).insert(path);
    return false;
}

bool JsonSaveModel::HasRecordFile(std::string_view typeName, int slot, std::string_view slotName) {
    return RecordFile::Exists(store_.System(), GetSaveFilePath(ResolveName(typeName, slotName), slot));
}

}  // namespace Ember
