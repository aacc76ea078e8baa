#pragma once
// The save store: numbered slot folders under <data folder>/SaveData/, one JSON
// file per record in each (FlagData.json, ViewData.json, ItemData.json), in the
// data folder of a data store. A JsonSaveModel is a light view of its store: what it
// remembers (below) lives in the store, so any number of them may be made. All
// operations are synchronous; nothing is cached, every Load reads the file again and
// every Save replaces it whole (atomically).
//
// Damaged records (not JSON, bad Base64, a broken stream; a folder, FIFO, device,
// dangling link or huge file in a record's place: see RecordFile) are reported with
// one log line and read as no record. A damaged file is never changed by reading it;
// when a record found damaged is saved again, the damaged file is first kept
// beside it as "<name>.json.damaged" instead of being overwritten.
//
// A record that cannot be written (a full disk, a read-only data folder) stays in
// memory as the latest text of its file, with any slot folder that could not be
// made. The next save that succeeds writes those too, and RetryUnsavedRecords
// tries again on request; HasUnsavedRecords tells whether progress is unsaved.
#include <memory>
#include <string>
#include <string_view>

#include "app/save/SaveRecord.h"

namespace Platform {
class DataStore;
}

namespace Ember {

class JsonSaveModel {
public:
    explicit JsonSaveModel(Platform::DataStore& store) : store_(store) {}

    bool HasSlot(int slot);
    // True when any of the slots defaultSlotNo .. defaultSlotNo + saveSlotAmount - 1 exists.
    bool HasSaveData(int defaultSlotNo, int saveSlotAmount);
    // Creates the slot folder (and SaveData with it); an existing one is kept as it is.
    // False only when the file system refused.
    bool CreateSlot(int slot);
    // Deletes the slot folder with its files. False only when the file system refused.
    bool DeleteSlot(int slot);
    // Makes pasteSlot an exact copy of the record files of copySlot. Refused, and
    // pasteSlot left untouched, when copySlot is missing or is pasteSlot itself.
    bool CopySlot(int copySlot, int pasteSlot);

    // Writes the record to its file in the slot; slotName empty means the record
    // type's name (T::kTypeName). False when nothing was written.
    template <class T>
    bool Save(T& data, int slot, std::string_view slotName = {}) {
        return SaveRecordFile(data, T::kTypeName, slot, slotName);
    }
    // Reads a record of type T from the slot; nullptr when the file is missing or damaged.
    template <class T>
    std::unique_ptr<T> Load(int slot, std::string_view slotName = {}) {
        auto record = std::make_unique<T>();
        if (!LoadRecordFile(*record, T::kTypeName, slot, slotName)) return nullptr;
        return record;
    }
    // True when anything is at the record's path, a damaged record included.
    template <class T>
    bool HasData(int slot, std::string_view slotName = {}) {
        return HasRecordFile(T::kTypeName, slot, slotName);
    }

    // True while some record (or slot folder) waits to be written.
    bool HasUnsavedRecords();
    // Tries to write every waiting record again; true when none is left waiting.
    bool RetryUnsavedRecords();

    // <data folder>/SaveData/ (with the trailing "/"), fixed at first use; it
    // follows a change of the data folder, which only tests make.
    const std::string& SaveFolderMaster();
    std::string SlotFolder(int slot);
    std::string GetSaveFilePath(std::string_view fileName, int slot);

private:
    bool SaveRecordFile(SaveRecord& data, std::string_view typeName, int slot, std::string_view slotName);
    bool LoadRecordFile(SaveRecord& data, std::string_view typeName, int slot, std::string_view slotName);
    bool HasRecordFile(std::string_view typeName, int slot, std::string_view slotName);
    // Writes one record's text (making its slot folder first when that failed before);
    // a quiet write logs no failure.
    bool WriteRecordText(const std::string& path, const std::string& name, int slot, const std::string& text,
                         bool quiet);
    // Drops what waits to be written into the slot (it was deleted).
    void ForgetUnsaved(int slot);
    // Before a damaged record file is replaced, it is kept aside.
    bool KeepDamagedFile(const std::string& path, const std::string& name);

    Platform::DataStore& store_;
};

}  // namespace Ember
