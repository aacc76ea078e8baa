#pragma once
// The modes of a save slot on the slot screen, as a table: for each element of the
// slot (SaveSlotUI) whether the mode shows it, hides it, leaves it as it is or shows
// what the slot's record says. The screen's controller (JsonSave) picks the mode.
#include <cstdint>

namespace Ember {

// How a mode sets one element of a slot.
enum class SlotShow : std::uint8_t {
    Keep,  // left as it is
    Off,
    On,
    // As the slot's record says: the play time shown, the cleared, latest and
    // damaged marks as the record has them.
    Record,
    // On where the slot has a new button too, otherwise off (Continue beside New).
    BesideNewButton,
    // Off where the slot has a new button, otherwise left as it is.
    OffBesideNewButton,
};

// What a slot shows of its record in the modes that show one.
struct SlotRecordSummary {
    int playTime = 0;  // seconds
    bool isCleared = false;
    bool isLatest = false;
    bool isDamaged = false;  // its record files do not all read
};

struct SaveSlotMode {
    const char* name;
    // The buttons and the copy-source mark; hidden unless the mode says otherwise.
    SlotShow create = SlotShow::Off;
    SlotShow load = SlotShow::Off;
    SlotShow overwrite = SlotShow::Off;
    SlotShow newGame = SlotShow::Off;
    SlotShow copy = SlotShow::Off;
    SlotShow remove = SlotShow::Off;
    SlotShow copySource = SlotShow::Off;
    SlotShow paste = SlotShow::Off;
    // The marks; left as they are unless the mode says otherwise.
    SlotShow noData = SlotShow::Keep;
    SlotShow playTime = SlotShow::Keep;
    SlotShow cleared = SlotShow::Keep;
    SlotShow nowPlaying = SlotShow::Keep;
    SlotShow latest = SlotShow::Keep;
    SlotShow damaged = SlotShow::Keep;

    // An empty slot of the new-game screen.
    static const SaveSlotMode Create;
    // An empty slot of the load-game screen.
    static const SaveSlotMode NoData;
    // A slot with a record on the new-game screen.
    static const SaveSlotMode Overwrite;
    // A slot with a record on the load-game screen.
    static const SaveSlotMode Load;
    // The slot being copied, on the paste screen.
    static const SaveSlotMode CopySource;
    // An empty paste target.
    static const SaveSlotMode Paste;
    // A paste target with a record, which the paste replaces.
    static const SaveSlotMode OverwritePaste;
};

}  // namespace Ember
