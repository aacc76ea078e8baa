/*
 * Turns a list of changes into one checked text, reads it back and carries the changes out on a
 * file system. Encode writes a header, the steps and an end line with their count and a hash;
 * Decode refuses a text that fails these checks. Recover joins the parts for a journal left in a
 * folder: it applies the steps and then removes the file, or removes it unapplied when Decode
 * refuses it. If reading or applying fails, the journal stays for another try.
 */
#include "platform/files/SaveJournal.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

namespace Platform {
namespace {

constexpr std::string_view kHeader = "TwoRooms save journal 1\n";
constexpr std::string_view kEnd = "end ";

// 64-bit FNV-1a; the multiplication is meant to wrap. The bytes are taken as unsigned char because
// a negative char would be sign-extended and change the upper bits of the hash.
uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    char text[17];
    // The width is fixed at 16 digits plus the closing zero, so 255 becomes "00000000000000ff" and
    // Decode can compare hashes as text.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// Decode casts the letter to a Kind after this check, so the letters must stay in step with the
// enum values that Encode writes.
bool IsKind(char c) { return c == 'W' || c == 'D' || c == 'M' || c == 'R'; }

// Reads a decimal number up to `stop`; the text moves past the stop character.
bool ReadNumber(std::string_view& text, char stop, size_t& number) {
    // The limit of 12 digits keeps the sum of two lengths in Decode far from overflowing a 64-bit
    // size_t. An empty number, a sign or a stray letter fails as well, and the text is then not
    // moved.
    const size_t end = text.find(stop);
    if (end == std::string_view::npos || end == 0 || end > 12) return false;
    auto [at, status] = std::from_chars(text.data(), text.data() + end, number);
    if (status != std::errc() || at != text.data() + end) return false;
    text.remove_prefix(end + 1);
    return true;
}

std::string Parent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

FileStatus ApplyStep(FileSystem& system, const std::string& folder, const JournalStep& step, bool replay) {
    const std::string path = SaveJournal::Join(folder, step.path);
    switch (step.kind) {
        case JournalStep::Kind::Write:
            // JournalFileSystem checks the parent before it stages a write, so a first run does
            // not look again. A replay may meet a folder in another state and creates a missing
            // parent, so that the write does not fail on it.
            if (replay) {
                const std::string parent = SaveJournal::Join(folder, Parent(step.path));
                if (!system.IsFolder(parent))
                    if (FileStatus made = system.CreateFolder(parent); !made) return made;
            }
            return system.WriteFileAtomic(path, step.contents);
        case JournalStep::Kind::DeleteFile:
            return system.DeleteFile(path);
        case JournalStep::Kind::MakeFolder:
            return system.CreateFolder(path);
        case JournalStep::Kind::DeleteFolder:
            return system.DeleteFolder(path);
    }
    return FileStatus::Fail("unknown journal step");
}

}  // namespace

std::string SaveJournal::Encode(const std::vector<JournalStep>& steps) {
    size_t size = kHeader.size() + 64;
    for (const JournalStep& step : steps) size += step.path.size() + step.contents.size() + 32;
    std::string text;
    text.reserve(size);
    text.append(kHeader);
    for (const JournalStep& step : steps) {
        // For path "a/b" and contents "hello" the letter is followed by " 3 5", a line end,
        // "a/bhello" and a line end. As the lengths come first, contents may hold line ends or the
        // text "end " without confusing Decode.
        text.push_back(static_cast<char>(step.kind));
        text.append(" ").append(std::to_string(step.path.size())).append(" ");
        text.append(std::to_string(step.contents.size())).append("\n");
        text.append(step.path).append(step.contents).append("\n");
    }
    // Taken before the end line is added, so it covers the header and the steps but not itself.
    const uint64_t hash = Fnv1a(text);
    text.append(kEnd).append(std::to_string(steps.size())).append(" ").append(Hex(hash)).append("\n");
    return text;
}

bool SaveJournal::Decode(std::string_view text, std::vector<JournalStep>& steps, std::string& error) {
    steps.clear();
    const std::string_view whole = text;
    if (text.substr(0, kHeader.size()) != kHeader) {
        error = "no journal header";
        return false;
    }
    text.remove_prefix(kHeader.size());
    // The end mark is looked for only where a step would begin. On failure the steps read so far
    // remain in the list, so a caller must not use them.
    while (!text.empty() && text.substr(0, kEnd.size()) != kEnd) {
        JournalStep step;
        size_t pathBytes = 0;
        size_t contentBytes = 0;
        if (text.size() < 2 || !IsKind(text[0]) || text[1] != ' ') {
            error = "a step of an unknown kind";
            return false;
        }
        step.kind = static_cast<JournalStep::Kind>(text[0]);
        text.remove_prefix(2);
        if (!ReadNumber(text, ' ', pathBytes) || !ReadNumber(text, '\n', contentBytes) ||
            text.size() < pathBytes + contentBytes + 1 || text[pathBytes + contentBytes] != '\n') {
            error = "a step is cut short";
            return false;
        }
        step.path.assign(text.substr(0, pathBytes));
        step.contents.assign(text.substr(pathBytes, contentBytes));
        text.remove_prefix(pathBytes + contentBytes + 1);
        // An empty path stands for the save folder itself, which CreateFolder can stage. For the
        // other kinds it is refused, so a DeleteFolder step cannot name the whole folder.
        const bool folderStep = step.kind == JournalStep::Kind::MakeFolder;
        if (!(folderStep && step.path.empty()) && !IsSafePath(step.path)) {
            error = "a step names a path outside the save folder";
            return false;
        }
        if (step.kind != JournalStep::Kind::Write && !step.contents.empty()) {
            error = "a step carries contents it does not write";
            return false;
        }
        steps.push_back(std::move(step));
    }
    if (text.substr(0, kEnd.size()) != kEnd) {
        error = "the journal is incomplete";
        return false;
    }
    // Measured while text still starts at the end line. With one step that line has 23 bytes, so
    // in a journal of 100 bytes the hash covers the first 77.
    const size_t body = whole.size() - text.size();
    text.remove_prefix(kEnd.size());
    size_t count = 0;
    if (!ReadNumber(text, ' ', count) || count != steps.size() || text != Hex(Fnv1a(whole.substr(0, body))) + "\n") {
        error = "the journal's end line does not match its steps";
        return false;
    }
    return true;
}

bool SaveJournal::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    size_t start = 0;
    // The <= gives a trailing slash one more round: "a/" has size 2, start becomes 2, and the
    // empty last part is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.find('\0') != std::string_view::npos) return false;
        start = end + 1;
    }
    return true;
}

FileStatus SaveJournal::Apply(FileSystem& system, const std::string& folder, const std::vector<JournalStep>& steps,
                              bool replay) {
    // Stops at the first failure and leaves the earlier steps done. The next try begins again with
    // the first step, so a step has to bear being carried out twice.
    for (const JournalStep& step : steps)
        if (FileStatus status = ApplyStep(system, folder, step, replay); !status) return status;
    return FileStatus::Ok();
}

SaveJournal::Recovery SaveJournal::Recover(FileSystem& system, const std::string& folder) {
    Recovery recovery;
    const std::string path = PathIn(folder);
    const std::string temporary = FileSystem::TemporaryPathFor(path);
    // A temporary file here comes from a journal write that was cut off. No step had been applied
    // from it, so it holds nothing to recover.
    if (system.IsFile(temporary)) system.DeleteFile(temporary);
    if (!system.IsFile(path)) return recovery;
    std::string text;
    std::string error;
    if (FileStatus read = system.ReadFile(path, text); !read) {
        recovery.found = Found::Failed;
        recovery.message = std::string("cannot read ") + kFileName + " (" + read.error + "); it is kept";
        return recovery;
    }
    if (Decode(text, recovery.steps, error)) {
        // The journal is deleted only after the last step succeeded. On failure it stays, and the
        // steps are returned so that SetRoot can keep them for a retry.
        if (FileStatus applied = Apply(system, folder, recovery.steps, true); !applied) {
            recovery.found = Found::Failed;
            recovery.message = "could not finish an interrupted save of " + std::to_string(recovery.steps.size()) +
                               " changes (" + applied.error + "); it is tried again";
            return recovery;
        }
        recovery.found = Found::Applied;
        recovery.message = "finished an interrupted save: " + std::to_string(recovery.steps.size()) +
                           " changes applied from " + kFileName;
    } else {
        // Decode may have filled in some steps before it failed; the caller must not receive half
        // a unit.
        recovery.steps.clear();
        recovery.found = Found::Discarded;
        recovery.message = std::string("discarded the unfinished save in ") + kFileName + " (" + error +
                           "); the records are as before it";
    }
    if (FileStatus removed = system.DeleteFile(path); !removed) recovery.message += " (" + removed.error + ")";
    return recovery;
}

}  // namespace Platform
