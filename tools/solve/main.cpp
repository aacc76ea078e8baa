// tworooms-solve: explores every state the game can reach by taps from a start
// (a scenario that sets it up: a new game, a checkpoint, a continued slot) and
// tells whether the ending stays reachable from every one of them.
//
//   tworooms-solve --setup FILE [--content DIR] [--lang en|ja] [--max-states N]
//                  [--jobs N] [--room 1|2] [--walkthrough FILE] [--softlocks DIR] [--expect-softlock]
//
// Exit 0: the ending is reachable and no reachable state is a soft-lock (with
// --expect-softlock: at least one soft-lock was found); 1: the opposite; 2: the
// command line or the start failed; 3: the state limit was reached.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/GameRegistration.h"
#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioRunner.h"
#include "tools/solve/ForkExplorer.h"
#include "tools/solve/MemoryFileSystem.h"
#include "tools/solve/SolveReport.h"

namespace {

// An empty text means the option was not given: the built-in content, both rooms, no file written.
// The defaults for language, states and jobs are repeated by hand in kUsage, so change both
// together.
struct SolveOptions {
    std::string setup, content, lang = "en", walkthrough, softlocks;
    int maxStates = 200000;
    int jobs = 1;
    std::string room;
    Solve::Goal goal;
    bool expectSoftLock = false;
    bool listProgress = false;
};

const char* kUsage =
    "usage: tworooms-solve --setup FILE [--content DIR] [--lang en|ja] [--max-states N]\n"
    "                      [--jobs N] [--room 1|2] [--walkthrough FILE] [--softlocks DIR] [--expect-softlock]\n"
    "  --setup FILE        a scenario that brings the game to the start of the search\n"
    "  --content DIR       the content folder (default: the built-in one)\n"
    "  --lang en|ja        the language the game runs in (default en)\n"
    "  --max-states N      stop after N states (default 200000)\n"
    "  --jobs N            game processes playing at once (default 1)\n"
    "  --room 1|2          tap in that room only (no room switch)\n"
    "  --goal-flag K=V     the search ends where flag K has value V (T, F or a text) ...\n"
    "  --goal-item ID      ... and room 1 holds item ID (both repeatable; default: the ending)\n"
    "  --walkthrough FILE  write the shortest way to the ending as a scenario\n"
    "  --softlocks DIR     write the shortest way into each soft-lock as a scenario\n"
    "  --expect-softlock   succeed only when a soft-lock is found (for planted faults)\n"
    "  --list-progress     list every progress state reached\n";

// A whole count from 1 to `most` for the option `name`.
bool Count(const std::string& name, const std::string& text, long most, int& out, std::string& error) {
    // strtol stops at the first character that is no digit, so "12x" leaves `end` on the x and is
    // refused, as is a text without digits. A number too large for a long comes back as the
    // largest long and fails the upper bound. `out` is written only on success, and the cast holds
    // because both callers pass a `most` that fits an int.
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end || n < 1 || n > most) {
        error = name + " takes a count from 1 to " + std::to_string(most);
        return false;
    }
    out = static_cast<int>(n);
    return true;
}

// Reads the words from left to right and stops at the first error. A single-valued option given
// twice keeps its last value, while the goal options add up.
bool Parse(int argc, char** argv, SolveOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves `i` on to the value, so the loop does not read it again as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string number;
        if (arg == "--setup") {
            if (!value(options.setup)) return false;
        } else if (arg == "--content") {
            if (!value(options.content)) return false;
        } else if (arg == "--lang") {
            if (!value(options.lang)) return false;
            if (options.lang != "en" && options.lang != "ja") {
                error = "--lang is en or ja";
                return false;
            }
        } else if (arg == "--walkthrough") {
            if (!value(options.walkthrough)) return false;
        } else if (arg == "--softlocks") {
            if (!value(options.softlocks)) return false;
        } else if (arg == "--max-states") {
            // Count runs only when there is a value, so the error tells a missing value from a bad
            // one.
            if (!value(number) || !Count(arg, number, 100000000, options.maxStates, error)) return false;
        } else if (arg == "--jobs") {
            if (!value(number) || !Count(arg, number, 256, options.jobs, error)) return false;
        } else if (arg == "--room") {
            if (!value(options.room)) return false;
            if (options.room != "1" && options.room != "2") {
                error = "--room is 1 or 2";
                return false;
            }
        } else if (arg == "--goal-flag") {
            std::string pair;
            if (!value(pair)) return false;
            // The first equals sign splits the pair, so "K=a=b" gives the value "a=b". "K=" is
            // taken with an empty value, but "=T" has no key and is refused.
            const size_t eq = pair.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = "--goal-flag takes KEY=VALUE (T, F or a text)";
                return false;
            }
            options.goal.flags.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        } else if (arg == "--goal-item") {
            std::string item;
            if (!value(item)) return false;
            options.goal.items.push_back(item);
        } else if (arg == "--list-progress") {
            options.listProgress = true;
        } else if (arg == "--expect-softlock") {
            options.expectSoftLock = true;
        } else {
            error = "unknown option: " + arg;
            return false;
        }
    }
    // Looked at only after the loop, so a wrong option is reported before a missing setup.
    if (options.setup.empty()) error = "--setup is required";
    return error.empty();
}

// The scenario line that runs the setup again from where `scenario` is written.
std::string IncludeLine(const std::string& setup, const std::string& scenario) {
    // The path is made relative to the scenario's folder, not to the folder the tool runs in:
    // setup "scn/start.scn" and scenario "out/walk.scn" give "include ../scn/start.scn". Where no
    // relative path can be formed, the result is empty and the absolute path is written instead.
    std::error_code e;
    const auto from = std::filesystem::absolute(std::filesystem::path(scenario).parent_path(), e);
    const auto rel = std::filesystem::relative(std::filesystem::absolute(setup, e), from, e);
    return "include " + (rel.empty() ? std::filesystem::absolute(setup, e).string() : rel.string()) + "\n";
}

}  // namespace

int main(int argc, char** argv) {
    SolveOptions options;
    std::string error;
    // Help is an option only when it stands alone; among others, Parse reports it as unknown.
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::printf("%s", kUsage);
        return 0;
    }
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "tworooms-solve: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    std::error_code e;
    // With an error_code the check gives false instead of throwing, so a path that cannot be read
    // ends in the same message as a missing one.
    if (!std::filesystem::is_regular_file(options.setup, e)) {
        std::fprintf(stderr, "tworooms-solve: --setup: '%s' is not a file\n", options.setup.c_str());
        return 2;
    }
    if (!options.content.empty()) {
        if (!std::filesystem::is_directory(options.content, e)) {
            std::fprintf(stderr, "tworooms-solve: --content: '%s' is not a folder\n", options.content.c_str());
            return 2;
        }
        Platform::ContentRoot::SetFolder(options.content);
    }
    // Only the presence of the variable counts: any value, even an empty one, keeps the log on.
    if (!std::getenv("TWOROOMS_SOLVE_LOG")) Platform::Log::SetQuiet(true);
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();
    Platform::Session::SetFirstScene("ATTScene");
    Platform::SessionSettings settings;
    settings.language = options.lang;
    // Preferences are written to the disk by path: they get a fresh folder of their own.
    char folder[] = "/tmp/tworooms-solve-XXXXXX";
    // mkdtemp writes the real name over the X's, so `folder` has to be a writable array and must
    // not be read before this call.
    if (!::mkdtemp(folder)) {
        std::fprintf(stderr, "tworooms-solve: no temporary folder for the preferences\n");
        return 2;
    }
    settings.dataDir = folder;
    // The destructor runs on every return from main below, so failed runs remove the folder too.
    // Being declared before the graph and the explorer, it is destroyed after them.
    struct RemoveAtExit {
        std::string path;
        ~RemoveAtExit() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removeAtExit{folder};

    // Run fills both by reference and the report keeps references to them, so they must outlive
    // it.
    Solve::StateGraph graph;
    Solve::ExploreStats stats;
    // The steady clock does not jump when the system time is set. The time includes playing the
    // setup, as that happens inside Run.
    const auto started = std::chrono::steady_clock::now();
    const std::string setup = options.setup;
    Solve::ExploreSettings explore;
    explore.maxNodes = options.maxStates;
    explore.jobs = options.jobs;
    // "--room 2" becomes "Room2Scene"; an empty text sets no limit.
    explore.onlyRoom = options.room.empty() ? std::string() : "Room" + options.room + "Scene";
    explore.progress = true;
    explore.goal = options.goal;
    Solve::ForkExplorer explorer(explore);
    // Saves stay in memory: every forked state keeps its own, and nothing touches the disk.
    Solve::MemoryFileSystem memory;
    const bool ran = explorer.Run(
        settings,
        [&setup, &memory](Platform::ScenarioRunner& runner, std::string& why) {
            // Installed before the setup is played, so whatever the setup saves or loads goes
            // through memory as well.
            runner.GetSession().Files().Install(&memory);
            if (runner.RunFile(setup) == 0) return true;
            why = "the setup scenario failed: " + setup;
            return false;
        },
        graph, stats, error);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ran) {
        std::fprintf(stderr, "tworooms-solve: %s\n", error.c_str());
        return 2;
    }
    Solve::SolveReport report(graph, stats, seconds, options.goal);
    if (options.listProgress) std::printf("%s", report.ProgressList().c_str());
    std::printf("%s", report.Summary().c_str());
    if (!options.walkthrough.empty()) {
        // The include line is worked out from the walkthrough's own path, since the two output
        // options may name different folders.
        if (report.WriteWalkthrough(options.walkthrough, IncludeLine(options.setup, options.walkthrough)))
            std::printf("walkthrough written to %s\n", options.walkthrough.c_str());
        else
            std::printf("no walkthrough written\n");
    }
    if (!options.softlocks.empty()) {
        // No file of this name is written here: IncludeLine uses only the folder of the path it is
        // given, so one line serves every scenario in that folder.
        const std::string probe = options.softlocks + "/x.scn";
        const int written = report.WriteSoftLocks(options.softlocks, IncludeLine(options.setup, probe));
        std::printf("%d soft-lock scenario%s written to %s\n", written, written == 1 ? "" : "s", options.softlocks.c_str());
    }
    // Tested after the output, so a run cut short still prints its summary and writes its
    // scenarios. It comes before the verdict, because the graph is incomplete then.
    if (stats.truncated) return 3;
    const Solve::SolveResult result = report.Result();
    // A crash fails the run even with --expect-softlock, so a soft-lock found beside it does not
    // hide it.
    if (!stats.crashes.empty()) return 1;
    // Here one soft-locked progress is enough, whether or not the ending can be reached.
    if (options.expectSoftLock) return result.softLockProgresses > 0 ? 0 : 1;
    // Only whole progresses count against the run; softLockNodes has no part in the exit code.
    return result.clearReachable && result.softLockProgresses == 0 ? 0 : 1;
}
