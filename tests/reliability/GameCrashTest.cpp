// The game killed with SIGKILL at random moments while it plays: after every kill
// each record file of both slots of the game (1 and 3) reads back with the save
// tool's check, and continuing slot 1 loads both rooms and keeps every saved flag
// of the newer of the two slots in both.
//
//   reliability_game_crash TWOROOMS TWOROOMS_SAVE PLAY.scn CONTINUE.scn [KILLS] [SEED]
//
// Kill moments are drawn from a fixed seed over the length of one uncut run. The
// same files always continue the same way, so each distinct state a kill leaves
// is continued once.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/save/FlagData.h"
#include "platform/files/FileSystem.h"
#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Reliability::ChildProcess;
using namespace std::chrono_literals;

struct Setup {
    std::string game, saveTool, play, resume;
    int kills = 200;
    unsigned seed = 20240611;
};

std::mutex outputLock;
std::atomic<int> failures{0};

void Fail(const std::string& what) {
    std::lock_guard<std::mutex> lock(outputLock);
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    ++failures;
}

std::string Tail(const std::string& text, size_t bytes = 3000) {
    return text.size() <= bytes ? text : "..." + text.substr(text.size() - bytes);
}

std::vector<std::string> GameArgs(const Setup& setup, const std::string& script, const std::string& data) {
    return {setup.game, "--headless", "--fast", "--offline", "--lang", "en", "--script", script, "--data-dir", data};
}

// Every file of the data folder that the game reads, with its contents, in name order.
std::string StateOf(const std::string& data) {
    std::vector<std::pair<std::string, std::string>> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(data, error); !error && it != fs::end(it); it.increment(error)) {
        if (!it->is_regular_file() || Platform::FileSystem::IsTemporaryName(it->path().filename().string())) continue;
        files.push_back({fs::relative(it->path(), data).string(), ChildProcess::ReadLog(it->path().string())});
    }
    std::sort(files.begin(), files.end());
    std::string state;
    for (auto& [name, text] : files) state += name + '\n' + std::to_string(text.size()) + '\n' + text;
    return state;
}

// The flags of a FlagData.json as key -> value text; nothing when the file is missing
// or does not read.
std::optional<std::map<std::string, std::string>> ReadFlags(const std::string& path, int32_t* version = nullptr) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    Ember::FlagData record;
    std::string reason;
    if (!record.FromJson(ChildProcess::ReadLog(path), reason)) return std::nullopt;
    if (version) *version = record.data->Version();
    std::map<std::string, std::string> flags;
    for (const auto& [key, value] : *record.data)
        flags[key] = std::holds_alternative<bool>(value) ? (std::get<bool>(value) ? "true" : "false")
                                                         : '"' + std::get<std::string>(value) + '"';
    return flags;
}

// The save tool's check over the data folder's SaveData; true when every record reads.
bool CheckRecords(const Setup& setup, const std::string& data, const std::string& when) {
    const std::string saveData = data + "/SaveData";
    std::error_code error;
    if (!fs::is_directory(saveData, error)) return true;  // killed before the first folder
    const std::string log = data + "-check.log";
    ChildProcess check({setup.saveTool, "check", saveData}, log);
    int exitCode = 0;
    if (!check.Wait(60s, exitCode) || exitCode != 0) {
        Fail(when + ": tworooms-save check " + saveData + " exited " + std::to_string(exitCode) + ":\n" +
             ChildProcess::ReadLog(log));
        return false;
    }
    return true;
}

// Runs a scenario to its end; true when it passed.
bool RunToEnd(const Setup& setup, const std::string& script, const std::string& data, const std::string& when) {
    const std::string log = data + "-run.log";
    ChildProcess run(GameArgs(setup, script, data), log);
    int exitCode = 0;
    if (run.Wait(120s, exitCode) && exitCode == 0) return true;
    Fail(when + ": " + script + " exited " + std::to_string(exitCode) + ":\n" + Tail(ChildProcess::ReadLog(log)));
    return false;
}

class CrashRounds {
public:
    CrashRounds(const Setup& setup, const Reliability::ScratchFolder& scratch, std::chrono::microseconds runLength)
        : setup_(setup), scratch_(scratch), random_(setup.seed), moment_(0, runLength.count()) {}

    void Work() {
        for (;;) {
            int round = 0;
            std::chrono::microseconds delay{};
            {
                std::lock_guard<std::mutex> lock(drawLock_);
                if (kills_ >= setup_.kills || rounds_ >= setup_.kills * 3 || failures > 0) return;
                round = rounds_++;
                delay = std::chrono::microseconds(moment_(random_));
            }
            Round(round, delay);
        }
    }

    int Kills() const { return kills_; }
    int Rounds() const { return rounds_; }
    int Continued() const { return static_cast<int>(continued_.size()); }

private:
    void Round(int round, std::chrono::microseconds delay) {
        const std::string name = "round-" + std::to_string(round);
        const std::string data = scratch_.NewDataFolder(name);
        const std::string when = name + " (killed after " + std::to_string(delay.count()) + " us)";
        {
            ChildProcess play(GameArgs(setup_, setup_.play, data), data + "-play.log");
            std::this_thread::sleep_for(delay);
            if (play.Kill()) {
                ++kills_;
            } else {
                int exitCode = 0;
                play.Wait(1s, exitCode);
                if (exitCode != 0)
                    Fail(when + ": the play ended on its own with " + std::to_string(exitCode) + ":\n" +
                         Tail(ChildProcess::ReadLog(data + "-play.log")));
            }
        }
        if (CheckRecords(setup_, data, when) && ShouldContinue(data)) Continue(data, when);
        std::error_code error;
        fs::remove_all(data, error);
        for (const char* log : {"-check.log", "-run.log", "-play.log"}) fs::remove(data + log, error);
    }

    // Only a slot the title would offer is continued, and each distinct state once.
    bool ShouldContinue(const std::string& data) {
        std::error_code error;
        if (!fs::is_directory(data + "/SaveData/1", error)) return false;
        std::lock_guard<std::mutex> lock(drawLock_);
        return continued_.insert(std::hash<std::string>{}(StateOf(data))).second;
    }

    // Both slots of the game take every flag write; a kill between the two saves of
    // one write leaves one of them behind, and continuing takes the newer (the higher
    // dictionary version; slot 1 on a tie) into both.
    void Continue(const std::string& data, const std::string& when) {
        const std::string flagFile = data + "/SaveData/1/FlagData.json";
        const std::string twinFile = data + "/SaveData/3/FlagData.json";
        int32_t version = 0, twinVersion = 0;
        auto before = ReadFlags(flagFile, &version);
        const auto twin = ReadFlags(twinFile, &twinVersion);
        if (twin && (!before || twinVersion > version)) before = twin;
        if (!RunToEnd(setup_, setup_.resume, data, when + ", continuing")) return;
        if (!CheckRecords(setup_, data, when + ", after continuing")) return;
        if (!before) return;
        const auto after = ReadFlags(flagFile);
        if (!after) {
            Fail(when + ": slot 1 had flags before continuing and none after");
            return;
        }
        for (const auto& [key, value] : *before) {
            auto it = after->find(key);
            const std::string found = it == after->end() ? "no such flag" : it->second;
            if (found != value) Fail(when + ": continuing changed saved flag " + key + " from " + value + " to " + found);
        }
        if (ReadFlags(twinFile) != after) Fail(when + ": after continuing slots 1 and 3 hold different flags");
    }

    const Setup& setup_;
    const Reliability::ScratchFolder& scratch_;
    std::mutex drawLock_;
    std::mt19937 random_;
    std::uniform_int_distribution<long long> moment_;
    std::atomic<int> kills_{0};
    int rounds_ = 0;
    std::set<size_t> continued_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s TWOROOMS TWOROOMS_SAVE PLAY.scn CONTINUE.scn [KILLS] [SEED]\n", argv[0]);
        return 2;
    }
    Setup setup{argv[1], argv[2], argv[3], argv[4]};
    if (argc > 5) setup.kills = std::atoi(argv[5]);
    if (argc > 6) setup.seed = static_cast<unsigned>(std::strtoul(argv[6], nullptr, 10));
    Reliability::ScratchFolder scratch("crash");

    // One uncut run: the play itself passes, and its length is the range of kill moments.
    const std::string first = scratch.NewDataFolder("uncut");
    const auto started = std::chrono::steady_clock::now();
    if (!RunToEnd(setup, setup.play, first, "the uncut play")) return 1;
    const auto runLength =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    if (!CheckRecords(setup, first, "the uncut play") || !RunToEnd(setup, setup.resume, first, "continuing the uncut play"))
        return 1;

    CrashRounds rounds(setup, scratch, runLength);
    std::vector<std::thread> workers;
    for (int i = 0; i < 2; ++i) workers.emplace_back([&rounds] { rounds.Work(); });
    for (std::thread& worker : workers) worker.join();

    std::printf("seed %u: %d rounds, %d killed, %d distinct states continued, run length %lld ms\n", setup.seed,
                rounds.Rounds(), rounds.Kills(), rounds.Continued(), static_cast<long long>(runLength.count() / 1000));
    if (failures == 0 && rounds.Kills() < setup.kills) Fail("only " + std::to_string(rounds.Kills()) + " kills");
    return failures == 0 ? 0 : 1;
}
