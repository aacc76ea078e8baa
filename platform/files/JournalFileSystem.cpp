/*
 * Turns changes below root_ into steps in pending_ and lets reads consult that list before inner_.
 * A changing method maps its path with Journaled, checks it against what the program sees and
 * passes a step to Stage, which commits at once or leaves that to EndUnit. Commit decides whether
 * the list is dropped or kept; CommitSteps writes it out through SaveJournal. Lookups walk the
 * list from the newest step back and listings run it forward, so it must stay in the order of the
 * changes. While root_ is empty, calls go straight to inner_.
 */
#include "platform/files/JournalFileSystem.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Platform {
namespace {

using Kind = JournalStep::Kind;

const std::string kPrefix = "Platform : Files > ";

// Without repeated or trailing '/'.
std::string Normalised(const std::string& path) {
    // Steps are matched by plain string comparison, so a path needs one spelling: "//a//b/"
    // becomes "/a/b". A lone "/" stays.
    std::string out;
    out.reserve(path.size());
    for (char c : path)
        if (c != '/' || out.empty() || out.back() != '/') out.push_back(c);
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

// True when `outer` is `path` itself or one of its folders ("" is the root of all).
bool Covers(const std::string& outer, const std::string& path) {
    if (outer.empty()) return true;
    // The prefix must end at a slash or at the end of the path, so "a" covers "a" and "a/b" but
    // not "ab".
    return path.size() >= outer.size() && path.compare(0, outer.size(), outer) == 0 &&
           (path.size() == outer.size() || path[outer.size()] == '/');
}

bool Below(const std::string& outer, const std::string& path) { return path != outer && Covers(outer, path); }

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name.
std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The first part of `path` below `folder` (path lies below folder).
std::string ChildOf(const std::string& folder, const std::string& path) {
    // For folder "a" and path "a/b/c" the rest is "b/c" and the result "b". The + 1 skips the
    // slash, which the root "" does not have.
    const std::string rest = folder.empty() ? path : path.substr(folder.size() + 1);
    return rest.substr(0, rest.find('/'));
}

void AddName(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

void RemoveName(std::vector<std::string>& names, const std::string& name) {
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

FileStatus Missing(const std::string& what, const std::string& path) {
    return FileStatus::Fail(what + " " + path + ": No such file or directory");
}

}  // namespace

void JournalFileSystem::SetRoot(const std::string& folder) {
    const std::string root = folder.empty() ? std::string() : Normalised(folder);
    // Setting the same root again must neither drop kept changes nor run the recovery a second
    // time.
    if (root == root_) return;
    // Changes kept for another save folder belong to it (only tests switch folders).
    pending_.clear();
    journalOnDisk_ = failing_ = dirty_ = false;
    root_ = root;
    if (root_.empty()) return;
    // The recovery works on inner_ directly: through this object its writes would be staged as new
    // changes, as root_ is already set.
    SaveJournal::Recovery recovery = SaveJournal::Recover(*inner_, root_);
    switch (recovery.found) {
        case SaveJournal::Found::Nothing:
            return;
        case SaveJournal::Found::Applied:
        case SaveJournal::Found::Discarded:
            Log::Warning(kPrefix + recovery.message);
            return;
        case SaveJournal::Found::Failed:
            Log::Error(kPrefix + recovery.message);
            // Steps that could not be finished become kept changes: reads show them, and the next
            // commit or Retry carries them out as a replay because journalOnDisk_ is set. When the
            // journal could not be read the list is empty, and nothing counts as failing.
            pending_ = std::move(recovery.steps);
            journalOnDisk_ = true;
            failing_ = dirty_ = !pending_.empty();
            return;
    }
}

bool JournalFileSystem::Relative(const std::string& path, std::string& relative) const {
    if (root_.empty()) return false;
    const std::string normal = Normalised(path);
    if (!Covers(root_, normal)) return false;
    // With root "/d/save", the path "/d/save/a/b" gives "a/b" and the root itself gives "". The +
    // 1 drops the slash between them.
    relative = normal.size() == root_.size() ? std::string() : normal.substr(root_.size() + 1);
    return true;
}

bool JournalFileSystem::Journaled(const std::string& path, std::string& relative) const {
    // The journal itself is written by the commit, straight to the disk.
    return Relative(path, relative) && relative != SaveJournal::kFileName &&
           !IsTemporaryName(relative.substr(relative.rfind('/') + 1));
}

// The newest step that touches the path decides, hence the walk from the back. After DeleteFolder
// "a" and Write "a/x", the file "a/x" gives 1 and "a/y" gives 0. The contents pointer leads into
// pending_ and holds only until that list changes.
int JournalFileSystem::KeptFile(const std::string& relative, const std::string** contents) const {
    for (auto step = pending_.rbegin(); step != pending_.rend(); ++step) {
        if (step->kind == Kind::Write && step->path == relative) {
            if (contents) *contents = &step->contents;
            return 1;
        }
        if (step->kind == Kind::DeleteFile && step->path == relative) return 0;
        if (step->kind == Kind::DeleteFolder && Covers(step->path, relative)) return 0;
        if (step->kind == Kind::MakeFolder && step->path == relative) return 0;
    }
    return -1;
}

// A step below a folder shows that the folder exists: Write "a/b/c" makes "a" and "a/b" answer 1,
// while "a/b/c" answers 0 because a file stands there.
int JournalFileSystem::KeptFolder(const std::string& relative) const {
    for (auto step = pending_.rbegin(); step != pending_.rend(); ++step) {
        if (step->kind == Kind::MakeFolder && Covers(relative, step->path)) return 1;
        if (step->kind == Kind::Write && Below(relative, step->path)) return 1;
        if (step->kind == Kind::Write && step->path == relative) return 0;
        if (step->kind == Kind::DeleteFolder && Covers(step->path, relative)) return 0;
    }
    return -1;
}

bool JournalFileSystem::HasFile(const std::string& relative) const {
    const int kept = KeptFile(relative, nullptr);
    return kept >= 0 ? kept == 1 : inner_->IsFile(SaveJournal::Join(root_, relative));
}

bool JournalFileSystem::HasFolder(const std::string& relative) const {
    const int kept = KeptFolder(relative);
    return kept >= 0 ? kept == 1 : inner_->IsFolder(SaveJournal::Join(root_, relative));
}

bool JournalFileSystem::IsFolder(const std::string& path) const {
    std::string relative;
    if (!SeesPending() || !Relative(path, relative)) return inner_->IsFolder(path);
    return HasFolder(relative);
}

bool JournalFileSystem::IsFile(const std::string& path) const {
    std::string relative;
    if (!SeesPending() || !Relative(path, relative)) return inner_->IsFile(path);
    return HasFile(relative);
}

FileInfo JournalFileSystem::Inspect(const std::string& path) const {
    std::string relative;
    if (!SeesPending() || !Relative(path, relative)) return inner_->Inspect(path);
    const std::string* kept = nullptr;
    // Two lookups are needed, as each answers for one kind. The disk is asked only when both give
    // -1; asking it after a 0 would bring back something a kept step has removed.
    const int file = KeptFile(relative, &kept);
    if (file == 1) return {FileKind::File, kept->size()};
    const int folder = KeptFolder(relative);
    if (folder == 1) return {FileKind::Folder, 0};
    if (file == 0 || folder == 0) return {};  // removed by a step not yet on the disk
    return inner_->Inspect(path);
}

FileStatus JournalFileSystem::ReadFile(const std::string& path, std::string& contents, uint64_t maxBytes) const {
    std::string relative;
    if (!SeesPending() || !Relative(path, relative)) return inner_->ReadFile(path, contents, maxBytes);
    const std::string* kept = nullptr;
    switch (KeptFile(relative, &kept)) {
        case 1:
            if (kept->size() > maxBytes) return FileStatus::Fail(path + " is larger than " + std::to_string(maxBytes) + " bytes");
            contents = *kept;
            return FileStatus::Ok();
        case 0:
            contents.clear();
            return Missing("cannot open", path);
        default:
            return inner_->ReadFile(path, contents, maxBytes);
    }
}

// With the steps DeleteFolder "a", MakeFolder "a", Write "a/y", folder "a" gets the MakeFolder
// step. The result is begin() only when no removal was found, since a removal in first place gives
// begin() + 1; the listings rely on this to decide whether names on the disk still count.
std::vector<JournalStep>::const_iterator JournalFileSystem::AfterLastRemoval(const std::string& folder) const {
    auto since = pending_.begin();
    for (auto step = pending_.begin(); step != pending_.end(); ++step)
        if (step->kind == Kind::DeleteFolder && Covers(step->path, folder)) since = step + 1;
    return since;
}

std::vector<std::string> JournalFileSystem::ListFiles(const std::string& folder) const {
    std::string relative;
    if (!SeesPending() || !Relative(folder, relative)) return inner_->ListFiles(folder);
    const auto since = AfterLastRemoval(relative);
    std::vector<std::string> names = since == pending_.begin() ? inner_->ListFiles(folder) : std::vector<std::string>{};
    for (auto step = since; step != pending_.end(); ++step) {
        // A step for the root itself has the path "", whose parent is also "". Without the first
        // test a listing of the root could gain an empty name.
        if (step->path.empty() || Parent(step->path) != relative) continue;
        if (step->kind == Kind::Write) AddName(names, Name(step->path));
        if (step->kind == Kind::DeleteFile) RemoveName(names, Name(step->path));
    }
    return names;
}

std::vector<std::string> JournalFileSystem::ListFolders(const std::string& folder) const {
    std::string relative;
    if (!SeesPending() || !Relative(folder, relative)) return inner_->ListFolders(folder);
    const auto since = AfterLastRemoval(relative);
    std::vector<std::string> names =
        since == pending_.begin() ? inner_->ListFolders(folder) : std::vector<std::string>{};
    for (auto step = since; step != pending_.end(); ++step) {
        // A write shows a new folder only if the file's own folder lies below the listed one.
        // Listing "", Write "a/b/c" adds "a", but Write "f" adds nothing, because "f" is a file of
        // the root.
        const bool made = (step->kind == Kind::MakeFolder && Below(relative, step->path)) ||
                          (step->kind == Kind::Write && Below(relative, Parent(step->path)));
        if (made) AddName(names, ChildOf(relative, step->path));
        if (step->kind == Kind::DeleteFolder && Below(relative, step->path) && Parent(step->path) == relative)
            RemoveName(names, Name(step->path));
    }
    return names;
}

FileStatus JournalFileSystem::WriteFileAtomic(const std::string& path, std::string_view contents) {
    std::string relative;
    if (!Journaled(path, relative)) return inner_->WriteFileAtomic(path, contents);
    // These checks are made now because the real write may wait until the unit closes, when this
    // caller can no longer be told. They count kept changes, so a folder created earlier in the
    // same unit is accepted as the parent.
    if (HasFolder(relative)) return FileStatus::Fail("cannot replace " + path + ": Is a directory");
    if (!HasFolder(Parent(relative))) return Missing("cannot create", TemporaryPathFor(path));
    return Stage({Kind::Write, relative, std::string(contents)});
}

FileStatus JournalFileSystem::DeleteFile(const std::string& path) {
    std::string relative;
    if (!Journaled(path, relative)) return inner_->DeleteFile(path);
    // Deleting a file that is not there succeeds without a step, so it causes no commit either.
    if (!HasFile(relative)) return FileStatus::Ok();
    return Stage({Kind::DeleteFile, relative, {}});
}

FileStatus JournalFileSystem::CreateFolder(const std::string& path) {
    std::string relative;
    if (!Journaled(path, relative)) return inner_->CreateFolder(path);
    if (HasFolder(relative)) return FileStatus::Ok();
    if (HasFile(relative)) return FileStatus::Fail("cannot create folder " + path + ": File exists");
    return Stage({Kind::MakeFolder, relative, {}});
}

FileStatus JournalFileSystem::DeleteFolder(const std::string& path) {
    std::string relative;
    if (!Journaled(path, relative)) return inner_->DeleteFolder(path);
    if (relative.empty()) {
        // The whole save folder goes: nothing kept for it is wanted any more.
        pending_.clear();
        journalOnDisk_ = failing_ = false;
        return inner_->DeleteFolder(path);
    }
    if (!HasFolder(relative)) return FileStatus::Ok();
    return Stage({Kind::DeleteFolder, relative, {}});
}

FileStatus JournalFileSystem::RenameFile(const std::string& from, const std::string& to) {
    std::string fromRelative, toRelative;
    if (!Journaled(from, fromRelative) || !Journaled(to, toRelative)) return inner_->RenameFile(from, to);
    const std::string* kept = nullptr;
    std::string contents;
    const int state = KeptFile(fromRelative, &kept);
    if (state == 0) return Missing("cannot rename", from);
    // Something other than a plain file (a folder, FIFO or link in a damaged record's
    // place, moved aside) has no contents to journal: it is renamed as it is.
    if (state < 0 && inner_->Inspect(from).kind != FileKind::File) return inner_->RenameFile(from, to);
    if (state == 1) {
        // Copied, because kept points into pending_, and staging the two halves below erases from
        // that list and appends to it.
        contents = *kept;
    } else if (FileStatus read = inner_->ReadFile(from, contents); !read) {
        return read;
    }
    // Both halves in one unit, also when none is open.
    BeginUnit();
    FileStatus written = WriteFileAtomic(to, contents);
    if (written) written = DeleteFile(from);
    // Called after a failed write too, so that BeginUnit stays balanced. Inside an outer unit it
    // returns true before anything has reached the disk; that unit's close then reports the
    // result.
    const bool committed = EndUnit();
    if (!written) return written;
    return committed ? FileStatus::Ok() : FileStatus::Fail("cannot rename " + from + ": the save failed");
}

// Write "a", Write "b", Write "a" leaves the step for "b" followed by the newer one for "a".
// DeleteFolder "d" drops the steps at and below "d" but is itself kept, as the disk may hold older
// files there. MakeFolder drops nothing.
FileStatus JournalFileSystem::Stage(JournalStep step) {
    // Only the last change of a path counts: earlier ones it makes void are dropped.
    const bool folderGoes = step.kind == Kind::DeleteFolder;
    std::erase_if(pending_, [&](const JournalStep& kept) {
        if (folderGoes) return Covers(step.path, kept.path);
        const bool fileStep = kept.kind == Kind::Write || kept.kind == Kind::DeleteFile;
        return step.kind != Kind::MakeFolder && fileStep && kept.path == step.path;
    });
    // Taken after the dropping and before the push, so it tells whether other changes are waiting.
    // If so, a failed commit must not clear the list, or those older changes would be lost with
    // the new one.
    const bool hadPending = !pending_.empty();
    pending_.push_back(std::move(step));
    dirty_ = true;
    if (depth_ > 0) return FileStatus::Ok();
    FileStatus status = Commit();
    // A lone change outside a unit that fails is the caller's to handle, as on the disk.
    if (!status && !hadPending) {
        pending_.clear();
        failing_ = false;
    }
    return status;
}

// With two units open, the first close only lowers the count and returns true; the second commits.
// A close without an open unit changes nothing.
bool JournalFileSystem::EndUnit() {
    if (depth_ == 0) return true;
    if (--depth_ > 0) return true;
    return static_cast<bool>(Commit());
}

bool JournalFileSystem::Retry() {
    if (!HasPending()) return true;
    // Commit returns early unless dirty_ is set. With a unit open, the flag makes its close try
    // again even if the unit changes nothing itself.
    dirty_ = true;
    if (depth_ > 0) return false;
    Commit();
    return pending_.empty();
}

FileStatus JournalFileSystem::Commit() {
    if (!dirty_) return FileStatus::Ok();
    // Cleared before the attempt, so after a failure the closing of units without changes does not
    // hit the disk again. Stage or Retry has to set it first.
    dirty_ = false;
    if (pending_.empty()) return FileStatus::Ok();
    const size_t changes = pending_.size();
    FileStatus status = CommitSteps();
    if (status) {
        pending_.clear();
        if (failing_) Log::Info(kPrefix + "saved the changes that were kept while saving failed");
        failing_ = false;
        return status;
    }
    if (!failing_ && depth_ == 0)
        Log::Error(kPrefix + "could not save " + std::to_string(changes) + " changes (" + status.error +
                   "); they are kept and saved again later");
    failing_ = true;
    return status;
}

// The order keeps a unit whole: root folder, journal, steps, removal of the journal. A kill before
// the journal is in place leaves the records as they were; after that, SaveJournal::Recover can
// finish the steps from it. A single change skips the journal, except a DeleteFolder, which may
// stop halfway, or while an older journal may still be on the disk.
FileStatus JournalFileSystem::CommitSteps() {
    // One change needs no journal: each step is atomic (or idempotent) on its own.
    if (pending_.size() == 1 && !journalOnDisk_ && pending_.front().kind != Kind::DeleteFolder)
        return SaveJournal::Apply(*inner_, root_, pending_, false);
    // Read before the flag is set below. If it was already true, an earlier attempt may have
    // carried out some of the steps, so Apply has to treat this run as a replay.
    const bool again = journalOnDisk_;
    if (!inner_->IsFolder(root_))
        if (FileStatus made = inner_->CreateFolder(root_); !made) return made;
    const std::string journal = SaveJournal::PathIn(root_);
    if (FileStatus written = inner_->WriteFileAtomic(journal, SaveJournal::Encode(pending_)); !written)
        return written;
    journalOnDisk_ = true;
    if (FileStatus applied = SaveJournal::Apply(*inner_, root_, pending_, again); !applied) return applied;
    if (FileStatus removed = inner_->DeleteFile(journal); !removed) {
        // Every change is on the disk; the journal left behind only repeats them.
        Log::Warning(kPrefix + "cannot remove " + SaveJournal::kFileName + " (" + removed.error + ")");
        // journalOnDisk_ stays true here, so the next commit replaces this journal first, even for
        // a single change. Otherwise the next start could put the journal's older contents over
        // newer ones.
        return FileStatus::Ok();
    }
    journalOnDisk_ = false;
    return FileStatus::Ok();
}

}  // namespace Platform
