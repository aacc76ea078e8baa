// Damaged save records: every record file of slot 1's game (folders 1 and 3) is
// replaced by a damaged version of one kind, the other slot (2 and 4) holds a good
// game. The title starts, marks slot 1 as damaged, starting it over plays both rooms
// (the damaged files kept aside as .damaged), and slot 2's files stay as they were.
//
//   reliability_damaged_saves TWOROOMS TWOROOMS_SAVE PLAY.scn DAMAGED.scn
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "tests/reliability/ChildProcess.h"
#include "tests/reliability/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Reliability::ChildProcess;
using namespace std::chrono_literals;

// Plays one good game, then takes a fresh copy of it for each entry of kDamages and lets the entry
// replace the records in that copy. The save tool, the game and the save tool again run on the
// copy as child processes, and main judges them by their exit codes, their logs and the files they
// leave. Fail only counts, so one kind of damage that goes wrong does not keep the next from being
// tried; the count decides the exit code at the end.
const char* const kRecords[] = {"FlagData.json", "ItemData.json", "ViewData.json"};

// A damaged version of a good record file's text (`other` is a good record of another
// kind), or something else put in the file's place.
struct Damage {
    const char* name;
    // Returns the text to write over the record; called only when `place` is empty.
    std::function<std::string(const std::string& good, const std::string& other)> make;
    // When set, the record file is removed first and this puts something else under its name.
    std::function<void(const fs::path& file)> place = nullptr;
};

// Fills `make` for the entries that work through `place`; main does not call it for them.
std::string Unused(const std::string&, const std::string&) { return {}; }

// Declared ahead because the FIFO entry of kDamages calls it.
void Fail(const std::string& what);

// The 10 is the length of the text searched for, so `start` is the first character of the value.
// In {"binary":"QUJD","saveSlotNo":1} the key is found at 1, the value runs from 11 to the quote
// at 15, and "QUJD" is returned. The record must have no space around the colon.
std::string Binary(const std::string& record) {
    const size_t start = record.find("\"binary\":\"") + 10;
    return record.substr(start, record.find('"', start) - start);
}

// The fixed seed gives the same 1500 bytes on every run, so a failure can be repeated.
std::string RandomBytes() {
    std::mt19937 random(7);
    std::string bytes(1500, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

const std::vector<Damage> kDamages = {
    {"truncated", [](const std::string& good, const std::string&) { return good.substr(0, good.size() / 2); }},
    {"empty", [](const std::string&, const std::string&) { return std::string(); }},
    {"not JSON", [](const std::string&, const std::string&) { return std::string("this is no save file\n"); }},
    {"bad Base64",
     [](const std::string&, const std::string&) { return std::string(R"({"binary":"@@not*base64!!","saveSlotNo":1})"); }},
    {"cut stream",
     [](const std::string& good, const std::string&) {
         // Half the text, rounded down to whole groups of four characters, so that the Base64
         // still decodes and only the stream inside is cut short: of 1003 characters, 501 is half
         // and 500 are kept.
         const std::string binary = Binary(good);
         return R"({"binary":")" + binary.substr(0, binary.size() / 2 / 4 * 4) + R"(","saveSlotNo":1})";
     }},
    {"wrong member types",
     [](const std::string&, const std::string&) { return std::string(R"({"binary":12345,"saveSlotNo":"one"})"); }},
    {"JSON array", [](const std::string&, const std::string&) { return std::string("[1,2,3]"); }},
    {"stream of another record",
     [](const std::string&, const std::string& other) { return R"({"binary":")" + Binary(other) + R"(","saveSlotNo":1})"; }},
    {"random bytes", [](const std::string&, const std::string&) { return RandomBytes(); }},
    {"a slot number beyond double",
     [](const std::string& good, const std::string&) { return R"({"binary":")" + Binary(good) + R"(","saveSlotNo":1e999})"; }},
    {"a number beyond double", [](const std::string&, const std::string&) { return std::string("-1e999"); }},
    {"deep nesting", [](const std::string&, const std::string&) { return std::string(200000, '['); }},
    {"a good record after 5 MiB of spaces",
     [](const std::string& good, const std::string&) { return std::string(5 << 20, ' ') + good; }},
    {"a folder", Unused, [](const fs::path& file) { fs::create_directory(file); }},
    {"a FIFO", Unused, [](const fs::path& file) { if (mkfifo(file.c_str(), 0644) != 0) Fail("no FIFO"); }},
    {"a link to /dev/zero", Unused, [](const fs::path& file) { fs::create_symlink("/dev/zero", file); }},
    {"a link that leads nowhere", Unused, [](const fs::path& file) { fs::create_symlink("nowhere.json", file); }},
};

int failures = 0;

void Fail(const std::string& what) {
    std::fprintf(stderr, "FAILED: %s\n", what.c_str());
    ++failures;
}

// A run that hits the time limit gives -1000, which can be neither an exit code nor a negated
// signal number.
int ExitCode(const std::vector<std::string>& args, const std::string& log) {
    ChildProcess child(args, log);
    int exitCode = 0;
    if (!child.Wait(120s, exitCode)) return -1000;
    return exitCode;
}

bool Run(const std::vector<std::string>& args, const std::string& log, const std::string& what) {
    const int exitCode = ExitCode(args, log);
    if (exitCode == 0) return true;
    std::string text = ChildProcess::ReadLog(log);
    // The end of a log tells why a program stopped, so a log of 10000 bytes is cut to "..." and
    // its last 3000.
    if (text.size() > 3000) text = "..." + text.substr(text.size() - 3000);
    Fail(what + " exited " + std::to_string(exitCode) + ":\n" + text);
    return false;
}

// Keys are paths relative to the folder, so two snapshots compare equal only when both the names
// and the bytes are the same. A folder that cannot be opened gives an empty map.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
    std::map<std::string, std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::end(it); it.increment(error))
        if (it->is_regular_file()) files[fs::relative(it->path(), folder).string()] = ChildProcess::ReadLog(it->path().string());
    return files;
}

void Write(const fs::path& path, const std::string& text) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return Fail("cannot write " + path.string());
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s TWOROOMS TWOROOMS_SAVE PLAY.scn DAMAGED.scn\n", argv[0]);
        return 2;
    }
    const std::string game = argv[1], saveTool = argv[2], play = argv[3], damaged = argv[4];
    Reliability::ScratchFolder scratch("damaged");

    // A good game in slot 1 (folders 1 and 3), copied as the title copies it into slot 2 (2 and 4).
    const std::string good = scratch.NewDataFolder("good");
    // Nothing can be tested without a good game to copy, so a failure here ends the program.
    if (!Run({game, "--headless", "--fast", "--offline", "--script", play, "--data-dir", good}, good + ".log", "the play")) return 1;
    const fs::path goodSaves = fs::path(good) / "SaveData";
    fs::copy(goodSaves / "1", goodSaves / "2");
    fs::copy(goodSaves / "3", goodSaves / "4");

    for (const Damage& damage : kDamages) {
        // The folder is numbered by the entry's position in kDamages, as a name like "a link to
        // /dev/zero" cannot serve as a folder name.
        const std::string data = scratch.NewDataFolder(std::string("damaged-") + std::to_string(&damage - kDamages.data()));
        fs::remove_all(data);
        fs::copy(good, data, fs::copy_options::recursive);
        const fs::path saves = fs::path(data) / "SaveData";
        for (const char* folder : {"1", "3"}) {
            std::vector<std::string> good;  // all read before any is replaced (a FIFO would hold the reader)
            for (const char* record : kRecords) good.push_back(ChildProcess::ReadLog((saves / folder / record).string()));
            for (size_t i = 0; i < std::size(kRecords); ++i) {
                const std::string& text = good[i];
                // The next record in the list, the last one taking the first: FlagData gets
                // ItemData, ItemData gets ViewData, ViewData gets FlagData.
                const std::string& other = good[(i + 1) % 3];
                if (!damage.place) {
                    Write(saves / folder / kRecords[i], damage.make(text, other));
                    continue;
                }
                // A folder, FIFO or link cannot be made under a name that is still taken.
                fs::remove(saves / folder / kRecords[i]);
                damage.place(saves / folder / kRecords[i]);
            }
        }
        // Taken after the damage and before any program runs on the copy, so a later difference
        // comes from one of those programs.
        const auto slot2 = FilesOf((saves / "2").string());
        const auto slot4 = FilesOf((saves / "4").string());
        const std::string what = std::string("slot 1 damaged (") + damage.name + ")";

        // Exactly 1 is wanted: 0 would mean the damage went unnoticed, and a signal or a time-out
        // is no answer either.
        if (ExitCode({saveTool, "check", saves.string()}, data + "-check.log") != 1)
            Fail(what + ": the save tool did not find the damage:\n" + ChildProcess::ReadLog(data + "-check.log"));
        if (!Run({game, "--headless", "--fast", "--offline", "--script", damaged, "--data-dir", data}, data + "-run.log", what))
            continue;
        if (FilesOf((saves / "2").string()) != slot2 || FilesOf((saves / "4").string()) != slot4)
            Fail(what + ": slot 2 changed");
        // symlink_status looks at the link itself; following it would report the kept link that
        // leads nowhere as missing.
        for (const char* folder : {"1", "3"})
            for (const char* record : kRecords)
                if (!fs::exists(fs::symlink_status(saves / folder / (std::string(record) + ".damaged"))))
                    Fail(what + ": " + folder + "/" + record + " was not kept aside as .damaged");
        // Continuing wrote every record afresh.
        Run({saveTool, "check", saves.string()}, data + "-check.log", what + ", tworooms-save check after continuing");
        std::printf("%s: ok\n", what.c_str());
    }
    return failures == 0 ? 0 : 1;
}
