#pragma once
// The file system the program's code sees (DataStore::System()): passes everything to the
// installed one, except that the changes to the save folder made while a unit of work
// is open (one frame: a tap and all it runs, a tween step; or a WriteUnit scope) are
// kept in memory and committed together when the unit closes. Reads see the kept
// changes. A commit of more than one change first writes them all into the save
// folder's journal (SaveJournal), then carries them out and removes the journal, so a
// kill at any moment leaves every change of the unit or none of them once the next
// start has looked at the journal.
//
// A change made outside any unit is a unit of its own and reports the commit's result.
// A unit whose commit fails (a full disk) stays kept: reads still see it, and it goes
// to the disk with the next commit or Retry.
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"
#include "platform/files/SaveJournal.h"

namespace Platform {

class JournalFileSystem : public FileSystem {
public:
    explicit JournalFileSystem(FileSystem& inner) : inner_(&inner) {}

    void SetInner(FileSystem& inner) { inner_ = &inner; }
    FileSystem& Inner() const { return *inner_; }

    // The folder whose changes are journaled (the save folder); an interrupted save
    // found there is finished or discarded, with one log line. Empty: none.
    void SetRoot(const std::string& folder);
    const std::string& Root() const { return root_; }

    // Units nest; the outermost close commits. False when that commit failed.
    void BeginUnit() { ++depth_; }
    bool EndUnit();
    bool InUnit() const { return depth_ > 0; }

    // True while changes are kept because their commit failed.
    bool HasPending() const { return failing_ && !pending_.empty(); }
    // Commits what is kept (at once, or when the open unit closes); true when nothing
    // is left waiting.
    bool Retry();
    // While set, reads do not see kept changes: they show what is on the disk.
    void ShowDiskOnly(bool diskOnly) { diskOnly_ = diskOnly; }

    bool IsFolder(const std::string& path) const override;
    bool IsFile(const std::string& path) const override;
    FileStatus CreateFolder(const std::string& path) override;
    FileStatus DeleteFolder(const std::string& path) override;
    std::vector<std::string> ListFiles(const std::string& folder) const override;
    std::vector<std::string> ListFolders(const std::string& folder) const override;
    FileInfo Inspect(const std::string& path) const override;
    using FileSystem::ReadFile;
    FileStatus ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const override;
    FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override;
    FileStatus DeleteFile(const std::string& path) override;
    FileStatus RenameFile(const std::string& from, const std::string& to) override;

private:
    // The path relative to the root, or false when it is not under the root.
    bool Relative(const std::string& path, std::string& relative) const;
    bool Journaled(const std::string& path, std::string& relative) const;
    // What the program sees, kept changes included (also while ShowDiskOnly is set).
    bool HasFile(const std::string& relative) const;
    bool HasFolder(const std::string& relative) const;
    // Keeps a change; outside a unit it is committed at once.
    FileStatus Stage(JournalStep step);
    FileStatus Commit();
    FileStatus CommitSteps();
    bool SeesPending() const { return !diskOnly_ && !pending_.empty(); }
    // Kept state of a path: 1 a file (with `contents` set), 0 gone, -1 not decided.
    int KeptFile(const std::string& relative, const std::string** contents) const;
    int KeptFolder(const std::string& relative) const;
    // The first kept change after the last one that removed the folder (or the first).
    std::vector<JournalStep>::const_iterator AfterLastRemoval(const std::string& folder) const;

    FileSystem* inner_;
    std::string root_;
    int depth_ = 0;
    bool dirty_ = false;         // changes (or a retry) since the last commit
    bool journalOnDisk_ = false;  // a journal of the kept changes may be on the disk
    bool failing_ = false;       // the last commit failed (logged once)
    bool diskOnly_ = false;
    std::vector<JournalStep> pending_;
};

// Opens a unit of work of the journal for its lifetime.
class WriteUnit {
public:
    explicit WriteUnit(JournalFileSystem& journal) : journal_(journal) { journal_.BeginUnit(); }
    ~WriteUnit() { journal_.EndUnit(); }
    WriteUnit(const WriteUnit&) = delete;
    WriteUnit& operator=(const WriteUnit&) = delete;

private:
    JournalFileSystem& journal_;
};

}  // namespace Platform
