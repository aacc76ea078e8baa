#pragma once
// The part of `tworooms-save check` that looks at whole games rather than single
// files: a slot entry that is not a folder, and the records a game lacks (missing,
// or something that is not a plain file in a record's place), with what the game
// does about each (SlotHealth). A two-room game keeps room 2 in slot N + 2.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/slots/SlotHealth.h"
#include "platform/files/FileSystem.h"

class GameCheck {
public:
    static constexpr int kSecondFolderOffset = 2;

    GameCheck(const Platform::FileSystem& files, std::string saveDataFolder, std::ostream& out)
        : files_(files), saveData_(std::move(saveDataFolder)), out_(out) {}

    // Reports every problem found, one line each; returns how many.
    int Report(const std::vector<std::string>& slotFolders);

private:
    int ReportSlotsThatAreNoFolders();
    int ReportGameOf(int slot);
    // What is at each record path of a slot folder (read as the tool reads it).
    Ember::SlotHealth::Folder Look(int slot) const;
    std::string RecordPath(int slot, size_t record) const;

    const Platform::FileSystem& files_;
    std::string saveData_;
    std::ostream& out_;
};
