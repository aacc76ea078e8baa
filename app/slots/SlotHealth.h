#pragma once
// How the record files of one game read: the slot's folder and, for a two-room
// game, its second folder (slot + offset). The slot screen marks a game that cannot
// be continued without losing progress and offers to start it over; the save tool's
// check says the same of the folders it looks at.
//
// Not a loss: a flag record that the other folder holds readable (the rooms keep one
// dictionary in both, and a room restores its record from the other's), and records
// not yet written when a run ended during the first start of a game (a second folder
// missing or empty, or the last records of the order in which a room first writes
// them: flags, view, items); the rooms write those from their defaults.
#include <array>
#include <string>

namespace Platform {
class DataStore;
}

namespace Ember {

class SlotHealth {
public:
    enum class Record { Fine, Missing, Damaged };
    // The records in the order a room first writes them.
    static constexpr std::array<const char*, 3> kRecordNames = {"FlagData", "ViewData", "ItemData"};

    struct Folder {
        bool exists = false;
        std::array<Record, 3> records{Record::Missing, Record::Missing, Record::Missing};

        bool HasRecords() const;
        // Damaged, or missing while a record written after it is there.
        bool Lost(size_t record) const;
    };

    // Reads every record of the game (through the save store, so that a damaged
    // one is logged as a load logs it). pairedSlotOffset 0: a game is one folder.
    static SlotHealth Inspect(Platform::DataStore& store, int slotNo, int pairedSlotOffset);
    // The same from what is known of each folder (the save tool's own look).
    SlotHealth(Folder first, Folder second) : first_(first), second_(second) {}

    // True when continuing would lose progress: a view or item record lost in
    // either folder, or the flags lost in both (or in the only one there is).
    bool NeedsStartOver() const;
    // What continuing does about a lost record of one folder (0 first, 1 second),
    // for the save tool: empty when the record is not lost.
    std::string Outcome(int folder, size_t record) const;

    const Folder& First() const { return first_; }
    const Folder& Second() const { return second_; }

private:
    bool FlagsReadable(const Folder& folder) const { return folder.records[0] == Record::Fine; }

    Folder first_, second_;
};

}  // namespace Ember
