/*
 * Finds what is wrong with a game as a whole, which reading single record files cannot show.
 * Report first lists plain files that sit where a slot folder belongs, then takes each numbered
 * slot folder, pairs it with its partner folder through Look, and lets SlotHealth judge which
 * records are lost. Lines go to the stream the caller passed in, and the returned count is added
 * to the caller's own. Plain record files that do not parse are left to that caller, so they are
 * not counted twice.
 */
#include "tools/save/GameCheck.h"

#include <cctype>
#include <filesystem>
#include <ostream>

#include "tools/save/AnyRecord.h"

namespace {

namespace fs = std::filesystem;
using Ember::SlotHealth;

bool IsSlotName(const std::string& name) {
    // Nine digits at most keep the later std::stoi within a 32-bit int (999999999 fits). The empty
    // name needs its own test because the loop would accept it.
    if (name.empty() || name.size() > 9) return false;
    for (char c : name)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Something is at the path, a link that leads nowhere included.
bool Exists(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

}  // namespace

int GameCheck::Report(const std::vector<std::string>& slotFolders) {
    int problems = ReportSlotsThatAreNoFolders();
    for (const std::string& name : slotFolders)
        if (IsSlotName(name)) problems += ReportGameOf(std::stoi(name));
    return problems;
}

int GameCheck::ReportSlotsThatAreNoFolders() {
    int problems = 0;
    for (const std::string& name : files_.ListFiles(saveData_)) {
        if (!IsSlotName(name)) continue;
        out_ << saveData_ << "/" << name << ": slot " << name << " is not a folder\n";
        ++problems;
    }
    return problems;
}

std::string GameCheck::RecordPath(int slot, size_t record) const {
    return saveData_ + "/" + std::to_string(slot) + "/" + SlotHealth::kRecordNames[record] + ".json";
}

SlotHealth::Folder GameCheck::Look(int slot) const {
    SlotHealth::Folder folder;
    folder.exists = files_.IsFolder(saveData_ + "/" + std::to_string(slot));
    if (!folder.exists) return folder;
    for (size_t record = 0; record < folder.records.size(); ++record) {
        const std::string path = RecordPath(slot, record);
        // Nothing at the path leaves the record as a new Folder has it; a dangling link goes on
        // and ends up Damaged.
        if (!Exists(path)) continue;
        std::string text;
        AnyRecord read(AnyRecord::KindOfFileName(path));
        std::string error;
        // The tests run in order and stop at the first failure: a plain file, readable, not empty,
        // and parsing as the kind its name calls for.
        const bool fine = files_.IsFile(path) && files_.ReadFile(path, text) && !text.empty() && read.FromJson(text, error);
        folder.records[record] = fine ? SlotHealth::Record::Fine : SlotHealth::Record::Damaged;
    }
    return folder;
}

int GameCheck::ReportGameOf(int slot) {
    // Slot N + 2 of an existing slot N is that game's second folder.
    const bool second = slot > kSecondFolderOffset && Look(slot - kSecondFolderOffset).exists;
    const SlotHealth game = second ? SlotHealth(Look(slot - kSecondFolderOffset), Look(slot))
                                   : SlotHealth(Look(slot), Look(slot + kSecondFolderOffset));
    // Only this slot's own half is reported; the other half gets its turn when Report reaches its
    // folder.
    const SlotHealth::Folder& folder = second ? game.Second() : game.First();
    int problems = 0;
    for (size_t record = 0; record < folder.records.size(); ++record) {
        const std::string path = RecordPath(slot, record);
        // Damaged plain files are reported with their reason by the file check.
        if (folder.records[record] == SlotHealth::Record::Fine) continue;
        if (folder.records[record] == SlotHealth::Record::Damaged && files_.IsFile(path)) continue;
        // Records not written yet (a run that ended during the first start) are no loss.
        if (!folder.Lost(record)) continue;
        const char* what = folder.records[record] == SlotHealth::Record::Missing ? "missing" : "not a plain file";
        out_ << path << ": " << what << "; " << game.Outcome(second ? 1 : 0, record) << "\n";
        ++problems;
    }
    return problems;
}
