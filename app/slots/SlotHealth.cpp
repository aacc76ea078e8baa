/*
 * Reads the three record files of a game's one or two folders, classes each as fine, missing or
 * damaged, and judges from that whether the game can go on. Inspect fills the two Folder values;
 * NeedsStartOver and Outcome then work on these alone, without touching the store again. Both rest
 * on Folder::Lost, which tells a record never written from one that disappeared.
 */
#include "app/slots/SlotHealth.h"

#include "app/save/FlagData.h"
#include "app/save/ItemData.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/ViewData.h"

namespace Ember {
namespace {

template <class T> SlotHealth::Record InspectRecord(JsonSaveModel& saves, int slot) {
    // Asked before loading, so that an absent record counts as Missing and not as a failed load.
    if (!saves.HasData<T>(slot)) return SlotHealth::Record::Missing;
    return saves.Load<T>(slot) ? SlotHealth::Record::Fine : SlotHealth::Record::Damaged;
}

SlotHealth::Folder InspectFolder(JsonSaveModel& saves, int slot) {
    SlotHealth::Folder folder;
    folder.exists = saves.HasSlot(slot);
    if (!folder.exists) return folder;
    // The order must match kRecordNames: Lost takes a later index as a later write, and index 0 is
    // taken as the flags.
    folder.records = {InspectRecord<FlagData>(saves, slot), InspectRecord<ViewData>(saves, slot),
                      InspectRecord<ItemData>(saves, slot)};
    return folder;
}

}  // namespace

bool SlotHealth::Folder::HasRecords() const {
    for (Record record : records)
        if (record != Record::Missing) return true;
    return false;
}

// The index must be below 3. With {Fine, Missing, Fine}, Lost(1) is true because items follow
// view; with {Fine, Missing, Missing} it is false, as writing may have stopped after the flags.
bool SlotHealth::Folder::Lost(size_t record) const {
    if (records[record] == Record::Damaged) return true;
    if (records[record] == Record::Fine) return false;
    for (size_t later = record + 1; later < records.size(); ++later)
        if (records[later] != Record::Missing) return true;
    return false;
}

SlotHealth SlotHealth::Inspect(Platform::DataStore& store, int slotNo, int pairedSlotOffset) {
    JsonSaveModel saves(store);
    // For a one-folder game this stays all Missing: nothing in it is lost, yet its flags are not
    // readable either.
    Folder second;
    if (pairedSlotOffset != 0) second = InspectFolder(saves, slotNo + pairedSlotOffset);
    return SlotHealth(InspectFolder(saves, slotNo), second);
}

bool SlotHealth::NeedsStartOver() const {
    for (const Folder* folder : {&first_, &second_})
        if (folder->Lost(1) || folder->Lost(2)) return true;
    const bool firstFlagsLost = first_.Lost(0);
    const bool secondFlagsLost = second_.Lost(0);
    // Lost flags are forgiven only if the twin's are Fine; a twin whose flags are merely Missing
    // cannot supply them.
    if (firstFlagsLost && !FlagsReadable(second_)) return true;
    if (secondFlagsLost && !FlagsReadable(first_)) return true;
    return false;
}

std::string SlotHealth::Outcome(int folderNo, size_t record) const {
    const Folder& folder = folderNo == 0 ? first_ : second_;
    const Folder& twin = folderNo == 0 ? second_ : first_;
    if (!folder.Lost(record)) return {};
    if (record == 0 && FlagsReadable(twin)) return "the game restores it from the other folder of the game";
    return "the game cannot continue this slot: the player is offered to start it over";
}

}  // namespace Ember
