// One player action saved all or nothing: the game runs in this process up to the
// moment before an action (the coin into the vending machine, an item passed through
// the hole, the last drawer of the grid opened, a slot pasted over another on the
// title). The action then runs in a forked copy once without a kill, which records
// the save folder after each commit, and once more for every step of the disk that
// the action makes (KillingFileSystem), ending the copy there. After each kill the
// save journal is recovered as the game's start does it, and every record file of
// every slot must equal, byte for byte, the state before the action or after it.
// Each distinct outcome is then continued by the real program.
//
//   reliability_journal_kill TWOROOMS
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "platform/files/DiskFileSystem.h"
#include "platform/files/DataStore.h"
#include "platform/files/SaveJournal.h"
#include "platform/log/Log.h"
#include "platform/program/Session.h"
#include "platform/audio/headless/SilentAudio.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioRunner.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/KillingFileSystem.h"
#include "tests/reliability/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Reliability::ChildProcess;
using Reliability::KillingFileSystem;

// Plays each action's set-up in this process and forks for the action itself, so that the game in
// memory stays at the moment before it however often the action is repeated. Memory is shielded by
// the fork but the save folder is shared, so KillRounds copies the data folder after the set-up
// and puts it back after each child. Children report through exit codes and files in the scratch
// folder. All actions run in one session, one after another, and failures are counted to give the
// exit code.
const std::string kRoom = "Room1Scene:/Room/Canvas/EscGameRoot/EscGame/";
// Has to stay below kRoom: globals in one file are initialised in the order they stand.
const std::string kViews = kRoom + "MainViewer/Views/";
const std::string kSlots = "TitleScene:/Title/Canvas/Mask/";

// The set-up runs once in this process; the action runs only in forked children, once per disk
// step and once uncut.
struct Action {
    std::string name;
    std::string setup;     // from wherever the last action left the game
    std::string action;    // the tap, and the frames of its time-lag steps
    // The paste writes slot 2 and so continues that one; the other actions play in slot 1.
    int continueSlot = 1;  // the slot a restart continues
};

// Begins a new game in slot 1, so what the last action left there does not matter. Each command
// ends in a newline, which lets the caller append further ones directly.
std::string NewGameAt(const std::string& checkpoint) {
    return "game-entry new 1\nrestart GameScene\nwait 4\ndebug-continue \"" + checkpoint + "\"\n";
}

// Each set-up stops right before the tap under test, so whatever it saves on the way belongs to
// the state before. `drawer` is a path cut off in the middle of a name: with "X/SW__DrawerX" added
// it ends in "DrawerX/SW__DrawerX".
std::vector<Action> Actions() {
    const std::string right = "tap " + kViews + "MoveButtons/Right\n";
    const std::string drawer = "tap " + kViews + "Units/V__GridDrawer/Drawer";
    return {
        {"coin into the vending machine",
         NewGameAt("〜300円集めるまで") + right + right + "tap " + kViews + "Units/V__DoorWall/VM__Door\n" + "tap " +
             kViews + "Units/V__Door/FA_S__DoorOpen/VM__Porch\n" + right + right + "tap " + kViews +
             "Units/V__Garden/VM__Vending\nexpect-view 1 Vending\nwait 1\ntap " + kRoom + "Items/Units/I__Coin\nwait 0.5\n",
         "tap " + kViews + "Units/V__Vending/BT__CoinSlot\nwait 1.5\n"},
        {"item passed through the hole",
         NewGameAt("〜穴を壊して大きくするまで") + "tap " + kViews + "MoveButtons/Left\ntap " + kViews +
             "Units/V__Bed/VM__Hole\nexpect-view 1 Hole\ntap " + kRoom + "Items/Units/I__Coin\nwait 0.5\n",
         "tap " + kViews + "Units/V__Hole/FA_S__HoleOpen/FA_S__HoleLarge/AT__ItemConnectionHoleLarge\nwait 1.5\n"},
        {"drawer of the grid opened",
         NewGameAt("〜穴開通まで") + right + "tap " + kViews + "Units/V__Painting/VM__GridDrawer\n" +
             "expect-view 1 GridDrawer\n" + drawer + "I/SW__DrawerI\n" + drawer + "O/SW__DrawerO\n" + drawer +
             "B/SW__DrawerB\nwait 1\n",
         drawer + "X/SW__DrawerX\nwait 1\n"},
        // Slot 2 holds an earlier copy of slot 1's game; slot 1 has moved on since.
        {"slot pasted over another on the title",
         "restart\nwait 3.6\ntap " + kSlots + "Buttons/LoadGame\ntap " + kSlots + "SlotScreen/Slot1/Copy\ntap " +
             kSlots + "SlotScreen/Slot2/Paste\ntap " + kSlots + "PasteModal/Box/Yes\ntap " + kSlots +
             "PasteNotice/Box/Ok\nwait 0.5\ngame-entry continue 1\nrestart GameScene\nwait 4\ntap " + kViews +
             "MoveButtons/Back\nwait 1\nrestart\nwait 3.6\ntap " + kSlots + "Buttons/LoadGame\ntap " + kSlots +
             "SlotScreen/Slot1/Copy\ntap " + kSlots + "SlotScreen/Slot2/Paste\nexpect-active " + kSlots +
             "PasteOverwriteModal true\n",
         "tap " + kSlots + "PasteOverwriteModal/Box/Yes\nwait 0.5\n", 2},
    };
}

// Counted in this process only; a forked child has its own copy, and what it adds there would be
// lost.
int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    ++failures;
}

// A file that cannot be opened reads as empty.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file of the save folder but temporary files, with its bytes, in name order.
std::string StateOf(const fs::path& saveData) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(saveData, error); !error && it != fs::end(it);
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Folders are listed with a slash and no bytes, so an empty folder that a kill leaves
        // behind counts as a difference.
        if (it->is_directory()) files.push_back({fs::relative(it->path(), saveData).string() + "/", ""});
        if (!it->is_regular_file() || Platform::FileSystem::IsTemporaryName(name)) continue;
        files.push_back({fs::relative(it->path(), saveData).string(), ReadAll(it->path())});
    }
    // The order in which a folder is walked is not fixed; unsorted, two equal folders could give
    // different texts.
    std::sort(files.begin(), files.end());
    std::string state;
    // The size in front of the bytes lets Differences split the text again even when a file
    // contains newlines.
    for (auto& [name, bytes] : files) state += name + '\n' + std::to_string(bytes.size()) + '\n' + bytes + '\n';
    return state;
}

// The names of the files in which two states differ.
std::string Differences(const std::string& a, const std::string& b) {
    // Undoes StateOf. For "1/\n0\n\n" the name ends at 2 and the size at 4, giving "1/" with no
    // bytes; the next entry would start at 4 + 1 + 0 + 1 = 6, the end of the text.
    auto names = [](const std::string& state) {
        std::map<std::string, std::string> files;
        size_t at = 0;
        while (at < state.size()) {
            const size_t nameEnd = state.find('\n', at);
            const size_t sizeEnd = state.find('\n', nameEnd + 1);
            const size_t size = std::stoul(state.substr(nameEnd + 1, sizeEnd - nameEnd - 1));
            files[state.substr(at, nameEnd - at)] = state.substr(sizeEnd + 1, size);
            at = sizeEnd + 1 + size + 1;
        }
        return files;
    };
    const auto left = names(a), right = names(b);
    std::set<std::string> all;
    for (auto& [name, bytes] : left) all.insert(name);
    for (auto& [name, bytes] : right) all.insert(name);
    std::string list;
    // A file found on one side only is listed too; the count checks come first because at() throws
    // for a missing name.
    for (const std::string& name : all)
        if (!left.count(name) || !right.count(name) || left.at(name) != right.at(name)) list += " " + name;
    return list;
}

// The target is removed first, since copying over it would keep files that only the target has.
// When the source does not exist, no target is left.
void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive);
}

class KillRounds {
public:
    KillRounds(Platform::ScenarioRunner& runner, std::string game, const Reliability::ScratchFolder& scratch,
               fs::path data)
        : runner_(runner), game_(std::move(game)), scratch_(scratch), data_(std::move(data)),
          saveData_(data_ / "SaveData") {}

    // Takes one action through all its kills. The uncut run gives the number of steps and the
    // state to reach; then each step gets its own child, a recovery and a comparison, and the data
    // folder is restored before the next. A set-up or an uncut run that fails ends the action
    // early, as there would be nothing to compare with.
    void Run(const Action& action) {
        if (runner_.RunText(action.setup, action.name + " (set-up)") != 0) {
            Fail(action.name + ": the set-up did not play through");
            return;
        }
        const fs::path backup = fs::path(scratch_.Path()) / "backup";
        CopyFolder(data_, backup);
        const std::string before = StateOf(saveData_);
        std::vector<std::string> commits;
        const int steps = RunUncut(action, commits);
        // The uncut child wrote to the real data folder, so this brings the disk back in line with
        // the game in memory.
        CopyFolder(backup, data_);
        // If the last commit equals the state before, both allowed states would be the same and
        // the kills would prove nothing.
        if (steps <= 0 || commits.empty() || commits.back() == before) {
            Fail(action.name + ": the action saved nothing (" + std::to_string(steps) + " steps)");
            return;
        }
        // Only the last commit counts as after. When an action commits several times, a state in
        // between is half an action and fails.
        const std::set<std::string> allowed = {before, commits.back()};
        int rolledBack = 0, rolledForward = 0, journals = 0;
        std::set<std::pair<std::string, bool>> continued;
        // Steps count from 1; 0 is what RunUncut passes for no kill.
        for (int step = 1; step <= steps; ++step) {
            if (!Kill(action, step)) break;
            // Has to be asked before Recover, which may change what is in the folder.
            const bool hadJournal = fs::exists(Platform::SaveJournal::PathIn(saveData_.string()));
            journals += hadJournal;
            const fs::path killed = fs::path(scratch_.Path()) / "killed";
            // Copied before the recovery, so that the real program meets the folder as the kill
            // left it and has to recover it by itself.
            CopyFolder(data_, killed);
            Platform::DiskFileSystem disk;
            Platform::SaveJournal::Recover(disk, saveData_.string());
            const std::string after = StateOf(saveData_);
            const std::string where = action.name + ", killed at step " + std::to_string(step) + " of " +
                                      std::to_string(steps);
            if (!allowed.count(after)) {
                Fail(where + ": the records are neither those before the action nor those after it; they "
                             "differ from before in" + Differences(before, after) + " and from after in" +
                     Differences(commits.back(), after));
            }
            (after == before ? rolledBack : rolledForward)++;
            // The same records reached with and without a journal are two outcomes, because the
            // program takes a different way at its start.
            if (continued.insert({after, hadJournal}).second) Continue(action, killed, where, hadJournal);
            CopyFolder(backup, data_);
        }
        std::printf("%s: %d steps, %zu commits; after a kill %d times as before, %d times as after, a "
                    "journal found %d times; %zu outcomes continued\n",
                    action.name.c_str(), steps, commits.size(), rolledBack, rolledForward, journals,
                    continued.size());
        // Empties the buffer before the next action forks, so that no child starts with a copy of
        // this text.
        std::fflush(stdout);
    }

private:
    // Runs the action in a child without a kill; the states after its commits, and
    // its number of disk steps.
    int RunUncut(const Action& action, std::vector<std::string>& commits) {
        const fs::path states = fs::path(scratch_.Path()) / "commits";
        // Numbered files from the action before would otherwise be read as commits of this one.
        fs::remove_all(states);
        fs::create_directories(states);
        const pid_t child = ::fork();
        if (child == 0) {
            KillingFileSystem disk(saveData_.string(), 0);
            int commit = 0;
            // Each commit gets a file of its own: 0, 1, 2 and so on. The stream is a temporary
            // that closes at the end of the statement, which matters because _exit flushes no
            // streams. It writes outside the save folder and past `disk`.
            disk.onCommit = [&] { std::ofstream(states / std::to_string(commit++)) << StateOf(saveData_); };
            runner_.GetSession().Files().Install(&disk);
            const int result = runner_.RunText(action.action, action.name);
            std::ofstream(states / "steps") << disk.Steps();
            ::_exit(result);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child ended by a signal has no exit code, so WIFEXITED has to be asked first.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            Fail(action.name + ": the action did not play through");
            return 0;
        }
        // The names have no gaps, so the first missing number ends the list.
        for (int commit = 0; fs::exists(states / std::to_string(commit)); ++commit)
            commits.push_back(ReadAll(states / std::to_string(commit)));
        return std::stoi(ReadAll(states / "steps"));
    }

    // Runs the action in a child that ends at the disk step; false when it did not get there.
    bool Kill(const Action& action, int step) {
        const pid_t child = ::fork();
        if (child == 0) {
            KillingFileSystem disk(saveData_.string(), step);
            runner_.GetSession().Files().Install(&disk);
            // At the chosen step the child ends inside this call; coming back from it means the
            // step was not reached, and the exit code 0 below tells the parent so.
            runner_.RunText(action.action, action.name);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Only the code of a deliberate kill counts; a child that crashed or finished the action
        // is a failure.
        if (WIFEXITED(status) && WEXITSTATUS(status) == KillingFileSystem::kKilledExitCode) return true;
        Fail(action.name + ": the action never reached disk step " + std::to_string(step));
        return false;
    }

    // The real program continues the game from what the kill left (before recovery).
    void Continue(const Action& action, const fs::path& killed, const std::string& where, bool hadJournal) {
        const fs::path script = fs::path(scratch_.Path()) / "continue.scn";
        // The temporary stream closes with this statement, so the script is complete before the
        // program starts.
        std::ofstream(script) << "lang en\ngame-entry continue " << action.continueSlot
                              << "\nstart GameScene\nwait 4\nexpect-scene Room1Scene\nexpect-scene Room2Scene\n"
                                 "expect-active Room1Scene:/Room/Canvas/EscGameRoot true\n"
                                 "tap Room1Scene:/Room/Canvas/Menu/RoomSwitch\nwait 1\n"
                                 "expect-active Room2Scene:/Room/Canvas/EscGameRoot true\n";
        const std::string log = (fs::path(scratch_.Path()) / "continue.log").string();
        // Runs on the copy in `killed`, which keeps the data folder of the session in this process
        // out of its reach.
        ChildProcess run({game_, "--headless", "--fast", "--offline", "--lang", "en", "--script", script.string(),
                          "--data-dir", killed.string()},
                         log);
        int exitCode = 0;
        if (!run.Wait(120s, exitCode) || exitCode != 0) {
            Fail(where + ": continuing exited " + std::to_string(exitCode) + ":\n" + ChildProcess::ReadLog(log));
            return;
        }
        // The log must have such a line only when a journal was there; without one, its presence
        // or absence is not judged.
        const bool logged = ChildProcess::ReadLog(log).find("Platform : Files > ") != std::string::npos;
        if (hadJournal && !logged) Fail(where + ": the start did not say what it did with the journal");
    }

    Platform::ScenarioRunner& runner_;
    std::string game_;
    const Reliability::ScratchFolder& scratch_;
    // Has to stay above saveData_, which is built from it: members are initialised in the order
    // they are declared.
    fs::path data_;
    fs::path saveData_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: reliability_journal_kill TWOROOMS\n");
        return 2;
    }
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();
    Platform::Session::SetFirstScene("ATTScene");
    Platform::Log::SetQuiet(true);
    Reliability::ScratchFolder scratch("journal-kill");
    const fs::path data = scratch.NewDataFolder("data");
    Platform::SessionSettings settings;
    // The same folder goes to KillRounds below, which saves and restores it behind the session's
    // back.
    settings.dataDir = data.string();
    settings.fast = true;
    settings.reachable = false;
    Platform::Session session(settings, [] { return std::make_unique<Platform::SilentAudio>(); });
    Platform::ScenarioRunner runner(session);
    if (runner.RunText("lang en\n", "start") != 0) return 1;
    KillRounds rounds(runner, argv[1], scratch, data);
    // The order matters: the paste starts no new game of its own and continues slot 1 as the
    // action before it left it.
    for (const Action& action : Actions()) rounds.Run(action);
    session.Stop();
    if (failures > 0) {
        std::fprintf(stderr, "%d failures\n", failures);
        return 1;
    }
    std::printf("every kill left the records of before the action or of after it\n");
    return 0;
}
