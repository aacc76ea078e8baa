/*
 * Runs one tworooms-save command on record files or on a whole save folder. Run splits the
 * arguments into words and a slot number, picks the command by its name and word count, and
 * returns that command's exit status. Show, Rewrite and Check read records through RecordFile into
 * an AnyRecord whose kind comes from the file name, while Write builds one from plain JSON of a
 * named kind. Both writing commands end in WriteRecord, which refuses while a save journal waits
 * in the target's save folder; Recover is the command that clears that state. Results go to out_,
 * refusals and failures mostly to err_.
 */
#include "tools/save/SaveTool.h"

#include <algorithm>
#include <ostream>

#include "app/save/RecordFile.h"
#include "app/save/SaveGraphJson.h"
#include "platform/files/TextFile.h"
#include "platform/files/SaveJournal.h"
#include "tools/save/AnyRecord.h"
#include "tools/save/GameCheck.h"

namespace {

using Ember::SaveGraphKind;

const char* const kUsage =
    "usage: tworooms-save show FILE.json\n"
    "       tworooms-save write flags|items|view IN.json OUT.json [--slot N]\n"
    "       tworooms-save rewrite IN.json OUT.json\n"
    "       tworooms-save check SAVEDATA_FOLDER\n"
    "       tworooms-save recover SAVEDATA_FOLDER\n";

// Printed after kUsage for --help or -h only; a wrong command line gets kUsage alone.
const char* const kHelp =
    "\n"
    "  show FILE.json        print a record's data (FlagData, ViewData or ItemData) as JSON\n"
    "  write KIND IN OUT     write the data of IN.json (flags, items or view) as a record\n"
    "                        OUT.json, for save slot N (--slot N, default 1)\n"
    "  rewrite IN OUT        read a record and write it again as the game would\n"
    "  check SAVEDATA        list the damaged records in every slot folder of SAVEDATA\n"
    "Exit code 0 when done, 1 for a damaged record or a failed write, 2 for a wrong command line.\n";

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first because the unsigned subtraction would wrap around for a text
    // shorter than the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int SaveTool::Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out_ << kUsage << kHelp;
        return 0;
    }
    // The option and its value are taken out wherever they stand, so the commands below can match
    // on the count of the remaining words. A repeated --slot overrides the earlier one, and only
    // write makes use of the number.
    std::vector<std::string> words;
    int slot = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--slot") {
            words.push_back(args[i]);
            continue;
        }
        if (i + 1 >= args.size()) return Usage();
        try {
            size_t used = 0;
            slot = std::stoi(args[++i], &used);
            // std::stoi stops at the first character that is no digit, so "2x" gives 2 with one
            // character used out of two and is refused here.
            if (used != args[i].size()) return Usage();
        } catch (const std::exception&) {
            return Usage();
        }
    }
    if (words.empty()) return Usage();
    const std::string& command = words[0];
    if (command == "show" && words.size() == 2) return Show(words[1]);
    if (command == "write" && words.size() == 4) return Write(words[1], words[2], words[3], slot);
    if (command == "rewrite" && words.size() == 3) return Rewrite(words[1], words[2]);
    if (command == "check" && words.size() == 2) return Check(words[1]);
    if (command == "recover" && words.size() == 2) return Recover(words[1]);
    return Usage();
}

int SaveTool::Usage() {
    err_ << kUsage;
    return 2;
}

// Serves each command that reads a single record. Only the Damaged state is called damage; another
// failure shows its reason alone, but the exit status is 1 in both cases.
int SaveTool::Refuse(const std::string& file, const Ember::RecordFileStatus& status) {
    const bool damaged = status.state == Ember::RecordFileState::Damaged;
    err_ << "tworooms-save: " << file << (damaged ? " is damaged: " : ": ") << status.reason << "\n";
    return 1;
}

// Works on the text of the path alone. For "save/1/FlagData.json" the last slash is at 6 and the
// one before it at 4, so the journal is looked for in "save"; for "1/FlagData.json" it is looked
// for in the current folder.
bool SaveTool::JournalWaitsFor(const std::string& file) {
    // <save folder>/<slot>/<record>.json
    const size_t recordSlash = file.rfind('/');
    // Without a folder in the path there is no slot to go up from. A slash at position 0 is
    // refused too, since the next search starts one character before it.
    if (recordSlash == std::string::npos || recordSlash == 0) return false;
    const size_t slotSlash = file.rfind('/', recordSlash - 1);
    const std::string saveData = slotSlash == std::string::npos ? "." : file.substr(0, slotSlash);
    return store_.System().IsFile(Platform::SaveJournal::PathIn(saveData));
}

int SaveTool::WriteRecord(AnyRecord& record, const std::string& file) {
    // The game would apply the waiting journal over this file at its next start.
    if (JournalWaitsFor(file)) {
        err_ << "tworooms-save: an unfinished save (" << Platform::SaveJournal::kFileName << ") waits beside the "
             << "slot of " << file << "; run tworooms-save recover on that folder first\n";
        return 1;
    }
    // The status lives only within this if statement; it converts to false on failure and then
    // carries the error text.
    if (Platform::FileStatus status = store_.System().WriteFileAtomic(file, record.ToJson()); !status) {
        err_ << "tworooms-save: " << status.error << "\n";
        return 1;
    }
    return 0;
}

int SaveTool::Show(const std::string& file) {
    AnyRecord record(AnyRecord::KindOfFileName(file));
    if (const Ember::RecordFileStatus status = Ember::RecordFile::Read(store_.System(), file, record); !status.IsRead())
        return Refuse(file, status);
    // A record that reads well but holds no data prints as null, so the output is still valid
    // JSON.
    out_ << (record.data ? Ember::SaveGraphJson::ToText(*record.data) : "null") << "\n";
    return 0;
}

// The kind is named on the command line and decides how the input is parsed; the name of the
// output file plays no part. The input is read and parsed completely before WriteRecord runs, so a
// bad input leaves an existing output file as it was.
int SaveTool::Write(const std::string& kindName, const std::string& in, const std::string& out, int slot) {
    SaveGraphKind kind;
    if (kindName == "flags") kind = SaveGraphKind::Flags;
    else if (kindName == "items") kind = SaveGraphKind::Items;
    else if (kindName == "view") kind = SaveGraphKind::Pair;
    else return Usage();

    std::string text;
    if (Platform::FileStatus status = Platform::TextFile::Read(in, text); !status) {
        err_ << "tworooms-save: " << status.error << "\n";
        return 1;
    }
    std::string error;
    AnyRecord record(kind);
    record.data = Ember::SaveGraphJson::FromText(kind, text, error);
    if (!record.data) {
        err_ << "tworooms-save: " << in << ": " << error << "\n";
        return 1;
    }
    record.saveSlotNo = slot;
    return WriteRecord(record, out);
}

// The record is in memory before anything is written, so both paths may name the same file. The
// journal test in WriteRecord looks at the output's save folder, not the input's.
int SaveTool::Rewrite(const std::string& in, const std::string& out) {
    AnyRecord record(AnyRecord::KindOfFileName(in));
    if (const Ember::RecordFileStatus status = Ember::RecordFile::Read(store_.System(), in, record); !status.IsRead())
        return Refuse(in, status);
    return WriteRecord(record, out);
}

// Makes two passes that share one count: each .json file in the slot folders is read on its own,
// then GameCheck adds lost records and slot entries that are no folders. A path that is not a
// folder counts as a wrong command line and returns 2.
int SaveTool::Check(const std::string& saveDataFolder) {
    auto& files = store_.System();
    if (!files.IsFolder(saveDataFolder)) {
        err_ << "tworooms-save: " << saveDataFolder << " is not a folder\n";
        return 2;
    }
    // The result is not used: a waiting journal is mentioned in the output but changes neither the
    // count nor the exit status.
    ReportJournal(saveDataFolder);
    std::vector<std::string> slots = files.ListFolders(saveDataFolder);
    // Sorting as text keeps the report in the same order from run to run; slot "10" comes before
    // slot "2".
    std::sort(slots.begin(), slots.end());
    int records = 0;
    int damaged = 0;
    for (const std::string& slot : slots) {
        const std::string folder = saveDataFolder + "/" + slot;
        std::vector<std::string> names = files.ListFiles(folder);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            if (!EndsWith(name, ".json")) continue;  // temporary files and kept damaged copies
            const std::string file = folder + "/" + name;
            AnyRecord record(AnyRecord::KindOfFileName(file));
            ++records;
            const Ember::RecordFileStatus status = Ember::RecordFile::Read(store_.System(), file, record);
            if (status.IsRead()) continue;
            ++damaged;
            out_ << file << ": " << status.reason << "\n";
        }
    }
    // These problems raise damaged but not records, so a slot with two good files and one lost
    // record gives "2 records in 1 slots, 1 damaged" and exit status 1.
    damaged += GameCheck(store_.System(), saveDataFolder, out_).Report(slots);
    out_ << records << " records in " << slots.size() << " slots, " << damaged << " damaged\n";
    return damaged > 0 ? 1 : 0;
}

bool SaveTool::ReportJournal(const std::string& saveDataFolder) {
    const std::string path = Platform::SaveJournal::PathIn(saveDataFolder);
    auto& files = store_.System();
    if (!files.IsFile(path)) return false;
    std::string text, error;
    std::vector<Platform::JournalStep> steps;
    // A journal that cannot be read, one that decodes and one that does not each get their own
    // line. All three return true, because the file is there.
    if (Platform::FileStatus status = files.ReadFile(path, text); !status) {
        out_ << path << ": cannot be read (" << status.error << ")\n";
    } else if (Platform::SaveJournal::Decode(text, steps, error)) {
        out_ << path << ": an unfinished save of " << steps.size()
             << " changes; the game finishes it at its next start (or run tworooms-save recover)\n";
    } else {
        out_ << path << ": an incomplete save (" << error << "); the game discards it at its next start\n";
    }
    return true;
}

int SaveTool::Recover(const std::string& saveDataFolder) {
    auto& files = store_.System();
    if (!files.IsFolder(saveDataFolder)) {
        err_ << "tworooms-save: " << saveDataFolder << " is not a folder\n";
        return 2;
    }
    // This call may change the files in the folder, unlike ReportJournal, which only reads the
    // journal.
    const Platform::SaveJournal::Recovery recovery = Platform::SaveJournal::Recover(files, saveDataFolder);
    if (recovery.found == Platform::SaveJournal::Found::Nothing) {
        out_ << "no unfinished save in " << saveDataFolder << "\n";
        return 0;
    }
    (recovery.found == Platform::SaveJournal::Found::Failed ? err_ : out_) << recovery.message << "\n";
    return recovery.found == Platform::SaveJournal::Found::Failed ? 1 : 0;
}
