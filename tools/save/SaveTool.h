#pragma once
// The tworooms-save command for players and testers: shows, writes, rewrites and
// checks save record files exactly as the game reads and writes them.
#include <iosfwd>
#include <string>
#include <vector>

#include "app/save/RecordFile.h"
#include "platform/files/DataStore.h"

class AnyRecord;

class SaveTool {
public:
    SaveTool(std::ostream& out, std::ostream& err) : out_(out), err_(err) {}

    // Runs one command (the arguments after the program name). Returns the exit
    // status: 0 done, 1 a damaged record or a failed write, 2 a wrong command line.
    int Run(const std::vector<std::string>& args);

private:
    int Show(const std::string& file);
    int Write(const std::string& kind, const std::string& in, const std::string& out, int slot);
    int Rewrite(const std::string& in, const std::string& out);
    int Check(const std::string& saveDataFolder);
    int Recover(const std::string& saveDataFolder);
    // Says what the folder's journal holds; false when there is none.
    bool ReportJournal(const std::string& saveDataFolder);
    // True when the record file lies in a save folder whose journal still waits.
    bool JournalWaitsFor(const std::string& file);
    int Usage();

    // Reports why a record file did not read; returns the exit status.
    int Refuse(const std::string& file, const Ember::RecordFileStatus& status);
    int WriteRecord(AnyRecord& record, const std::string& file);

    std::ostream& out_;
    std::ostream& err_;
    // The tool's own store: the disk behind the journal, for folders named on the
    // command line (the data folder of the store is not used).
    Platform::DataStore store_;
};
