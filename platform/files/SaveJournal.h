#pragma once
// The journal of one save: every change that one player action (or one other unit of
// work) makes to the save folder, written as one file beside the records before any
// of them is touched. A complete journal found at start is applied again (roll
// forward); an incomplete or damaged one is discarded. Every step sets a path to a
// fixed outcome, so applying a journal twice, or after a part of it, ends the same.
//
// File: "Journal.txt" in the save folder. Text header, then per step a line
// "<kind> <path bytes> <contents bytes>" followed by the path and the contents and a
// line break, and last "end <step count> <FNV-1a 64 of everything before, hex>".
// Paths are relative to the save folder, '/'-separated, without "." or "..".
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/FileSystem.h"

namespace Platform {

struct JournalStep {
    enum class Kind : char { Write = 'W', DeleteFile = 'D', MakeFolder = 'M', DeleteFolder = 'R' };
    Kind kind = Kind::Write;
    std::string path;      // relative to the save folder; "" is the save folder itself
    std::string contents;  // the whole new file (Write only)
};

class SaveJournal {
public:
    static constexpr const char* kFileName = "Journal.txt";

    static std::string Encode(const std::vector<JournalStep>& steps);
    // False, with the reason, for anything but a complete journal of valid steps.
    static bool Decode(std::string_view text, std::vector<JournalStep>& steps, std::string& error);
    // A relative path a journal may name: no empty, "." or ".." part, no leading '/'.
    static bool IsSafePath(std::string_view path);

    // Carries out the steps in order under `folder`. `replay` (after an interruption)
    // also makes the folder of a written file when an earlier run removed it. Stops
    // at the first refused step with its reason.
    static FileStatus Apply(FileSystem& system, const std::string& folder, const std::vector<JournalStep>& steps,
                            bool replay);

    // What start-up found in a save folder.
    enum class Found { Nothing, Applied, Discarded, Failed };
    struct Recovery {
        Found found = Found::Nothing;
        std::string message;             // one line for the log (empty for Nothing)
        std::vector<JournalStep> steps;  // the journal's steps when Applied or Failed
    };
    // Applies a complete journal of `folder` and removes it, or removes an incomplete
    // one. Failed: a complete journal whose steps the file system refused; it stays.
    static Recovery Recover(FileSystem& system, const std::string& folder);

    static std::string PathIn(const std::string& folder) { return folder + "/" + kFileName; }
    static std::string Join(const std::string& folder, const std::string& relative) {
        return relative.empty() ? folder : folder + "/" + relative;
    }
};

}  // namespace Platform
