// tworooms-save, run as players and testers run it: every reference record shows
// as its expected content, is written again from that content to the same text,
// comes back unchanged from rewrite, and check finds exactly the damaged records.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/SaveJournal.h"
#include "tests/Fixtures.h"

namespace {

namespace fs = std::filesystem;

// Returns the bytes unchanged, as records are compared byte for byte. A file that cannot be opened
// reads as an empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes at the end of the statement, so the text is on file before the tool, a process
// of its own, opens it.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// What one run of the tool left behind. In these tests status 0 is success, 1 is damaged or
// refused input, and 2 is a command line or folder the tool cannot work with.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Each test starts with an empty folder and runs the real program in it, so exit codes, output and
// files are judged as a user would meet them.
class SaveToolTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs that run at the same time out of each other's folder.
        // Within one process the tests take turns, and TearDown clears the folder between them.
        folder_ = fs::temp_directory_path() / ("tworooms-save-tool-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The command goes through the shell, which splits `args` at spaces. Arguments must therefore
    // be passed in the form the shell expects.
    ToolRun Tool(const std::string& args) const {
        // popen hands back only one stream, so the error output goes to a file. Each run
        // overwrites it, which is why its text is copied into the result.
        const std::string errFile = folder_ + "/stderr.txt";
        const std::string command = std::string(TWOROOMS_SAVE_TOOL) + " " + args + " 2>" + errFile;
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char chunk[4096];
        // Reads up to the end of the output before pclose, so the tool cannot be stopped by a full
        // or closed pipe. Only the bytes received are appended, as a chunk is rarely full.
        for (size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
        // Waits for the tool to finish, so the error file read next is complete.
        const int status = pclose(pipe);
        // An abort cannot pass for an ordinary failure: it gives -1 here, or the shell's own code
        // above 128 if the shell reports the signal. Neither equals the 0, 1 or 2 the tests
        // expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, ReadFile(errFile)};
    }

    std::string folder_;
};

// A reference record with what `write` must be told to produce it again, since neither the kind
// nor the slot is taken from the content file.
struct FixtureCase {
    const char* name;
    const char* kind;
    int slot;
};

// The slot must be the one the reference record carries, because the slot number is part of the
// record's text and the comparison is exact.
const FixtureCase kFixtureCases[] = {
    {"flags_small", "flags", 1}, {"flags_default", "flags", 1}, {"flags_empty", "flags", 1},
    {"flags_unicode", "flags", 1}, {"items_two", "items", 3}, {"items_empty", "items", 1},
    {"view_start", "view", 1},   {"view_pair", "view", 3},
};

// Each record goes through the tool three ways: record to content, content to record, and record
// to record. Together they show that neither reading nor writing loses anything.
TEST_F(SaveToolTest, FixturesShowWriteAndRewriteExactly) {
    for (const FixtureCase& fixture : kFixtureCases) {
        const std::string record = Fixtures::Require(std::string("nrbf/") + fixture.name + ".json");
        const std::string expected = Fixtures::Require(std::string("nrbf/") + fixture.name + ".expected.json");

        const ToolRun show = Tool("show " + record);
        EXPECT_EQ(show.status, 0) << fixture.name << ": " << show.err;
        // Standard output must be the expected file to the last byte, so a stray message or line
        // feed fails here.
        EXPECT_EQ(show.out, ReadFile(expected)) << fixture.name;

        const std::string written = folder_ + "/written.json";
        // Starts from the expected content and not from what `show` printed, so a mistake in
        // `show` cannot hide one in `write`.
        const ToolRun write = Tool(std::string("write ") + fixture.kind + " " + expected + " " + written + " --slot " +
                               std::to_string(fixture.slot));
        EXPECT_EQ(write.status, 0) << fixture.name << ": " << write.err;
        // Compared inside EXPECT_TRUE so that a failure prints the fixture's name and not two
        // whole records.
        EXPECT_TRUE(ReadFile(written) == ReadFile(record)) << fixture.name << ": write differs";

        const std::string rewritten = folder_ + "/rewritten.json";
        // Reads a record and writes it again in one run, with no content file in between.
        const ToolRun rewrite = Tool("rewrite " + record + " " + rewritten);
        EXPECT_EQ(rewrite.status, 0) << fixture.name << ": " << rewrite.err;
        EXPECT_TRUE(ReadFile(rewritten) == ReadFile(record)) << fixture.name << ": rewrite differs";
    }
}

TEST_F(SaveToolTest, DamagedInputFailsWithAMessage) {
    // The outer JSON is well formed and has both keys, so it is the data under "binary" that has
    // to be rejected.
    WriteFile(folder_ + "/broken.json", R"({"binary":"AAEAAAD/////","saveSlotNo":1})");
    const ToolRun show = Tool("show " + folder_ + "/broken.json");
    EXPECT_EQ(show.status, 1);
    // The message belongs on the error stream; a script reading the output must not receive half a
    // result.
    EXPECT_EQ(show.out, "");
    EXPECT_NE(show.err.find("is damaged"), std::string::npos) << show.err;

    const ToolRun rewrite = Tool("rewrite " + folder_ + "/broken.json " + folder_ + "/out.json");
    EXPECT_EQ(rewrite.status, 1);
    // A failed run must not leave an output file that could be taken for a record.
    EXPECT_FALSE(fs::exists(folder_ + "/out.json"));

    // Flags are true or false, so the number is refused, and the message must name the key B that
    // holds it.
    WriteFile(folder_ + "/flags.json", R"({"A":true,"B":3})");
    const ToolRun write = Tool("write flags " + folder_ + "/flags.json " + folder_ + "/out.json");
    EXPECT_EQ(write.status, 1);
    EXPECT_NE(write.err.find("\"B\""), std::string::npos) << write.err;
    // A key given twice is refused too, instead of one of the two values quietly winning.
    WriteFile(folder_ + "/flags.json", R"({"A":true,"A":false})");
    EXPECT_EQ(Tool("write flags " + folder_ + "/flags.json " + folder_ + "/out.json").status, 1);
    // Covers the three failed runs above at once, as they were given the same output path.
    EXPECT_FALSE(fs::exists(folder_ + "/out.json"));

    // An unknown kind and a missing argument are mistakes in the command, told apart from damaged
    // input by status 2.
    EXPECT_EQ(Tool("write colours a b").status, 2);
    EXPECT_EQ(Tool("show").status, 2);
}

// Slot 1 is whole, while slot 3 mixes a good record, a leftover temporary file, a record of the
// wrong kind and one cut short.
TEST_F(SaveToolTest, CheckListsTheDamagedRecordsOfEverySlot) {
    const std::string saveData = folder_ + "/SaveData";
    fs::create_directories(saveData + "/1");
    fs::create_directories(saveData + "/3");
    fs::copy_file(Fixtures::Require("nrbf/flags_default.json"), saveData + "/1/FlagData.json");
    fs::copy_file(Fixtures::Require("nrbf/view_start.json"), saveData + "/1/ViewData.json");
    fs::copy_file(Fixtures::Require("nrbf/items_empty.json"), saveData + "/1/ItemData.json");
    fs::copy_file(Fixtures::Require("nrbf/flags_small.json"), saveData + "/3/FlagData.json");
    WriteFile(saveData + "/3/FlagData.json.tmp", "half");          // not a record
    fs::copy_file(Fixtures::Require("nrbf/items_two.json"), saveData + "/3/ViewData.json");  // wrong kind for its name
    WriteFile(saveData + "/3/ItemData.json", "{\"binary\":");        // cut short

    const ToolRun damaged = Tool("check " + saveData);
    EXPECT_EQ(damaged.status, 1) << damaged.err;
    // A record in order is not listed, so the path of slot 1 must not appear in the output.
    EXPECT_EQ(damaged.out.find(saveData + "/1/"), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.out.find(saveData + "/3/ItemData.json: "), std::string::npos) << damaged.out;
    EXPECT_NE(damaged.out.find(saveData + "/3/ViewData.json: "), std::string::npos) << damaged.out;
    // Three records in slot 1 and three in slot 3 make 6; the .tmp file is not counted. The 2
    // damaged ones are the wrong kind and the cut one.
    EXPECT_NE(damaged.out.find("6 records in 2 slots, 2 damaged"), std::string::npos) << damaged.out;

    // Slot 3 keeps only its flags: 3 + 1 = 4 records. Views and items that are absent with nothing
    // written after them are not reported, so the summary line is the whole output.
    fs::remove(saveData + "/3/ItemData.json");
    fs::remove(saveData + "/3/ViewData.json");
    const ToolRun clean = Tool("check " + saveData);
    EXPECT_EQ(clean.status, 0) << clean.out;
    EXPECT_EQ(clean.out, "4 records in 2 slots, 0 damaged\n");

    // A folder that does not exist gives 2, so it cannot be mistaken for a check that found
    // damage.
    EXPECT_EQ(Tool("check " + folder_ + "/missing").status, 2);
}

// Hostile record files: show and check end at once (a FIFO with no writer, a link to a
// device that never ends, a file far larger than a record), each one damaged, and the
// numbers JSON cannot hold are damage too, not an abort.
TEST_F(SaveToolTest, HostileFilesAreDamagedWithoutHangingOrAborting) {
    const std::string slot = folder_ + "/SaveData/1";
    fs::create_directories(slot);
    // The first three take the names of the game's own records, which matters for the count below.
    // Huge.json is 5 << 20 = 5,242,880 bytes, and 1e999 is beyond the largest double, about
    // 1.8e308. Deep.json opens 50,000 arrays inside one another, which would exhaust the stack of
    // a reader that recurses without a limit.
    const struct { const char* name; std::function<void(const std::string&)> make; } cases[] = {
        {"FlagData.json", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"ItemData.json", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
        {"ViewData.json", [](const std::string& p) { fs::create_directory(p); }},
        {"Dangling.json", [](const std::string& p) { fs::create_symlink("nowhere", p); }},
        {"Huge.json", [](const std::string& p) { WriteFile(p, std::string(5 << 20, '{')); }},
        {"Number.json", [](const std::string& p) { WriteFile(p, "1e999"); }},
        {"Slot.json", [](const std::string& p) { WriteFile(p, R"({"binary":"","saveSlotNo":1e999})"); }},
        {"Deep.json", [](const std::string& p) { WriteFile(p, std::string(50000, '[')); }},
    };
    // The files stay in the slot after their turn, so the check after the loop meets them
    // together.
    for (const auto& c : cases) {
        const std::string file = slot + "/" + c.name;
        c.make(file);
        const ToolRun show = Tool("show " + file);
        EXPECT_EQ(show.status, 1) << c.name << ": " << show.err;
        // The path must stand directly before "is damaged", so the message names the file at
        // fault.
        EXPECT_NE(show.err.find(file + " is damaged: "), std::string::npos) << c.name << ": " << show.err;
    }
    // The 4 records are the plain files Huge, Number, Slot and Deep, each damaged. The FIFO, the
    // link and the folder under the names of the game's records make 3 more, 7 in all.
    // Dangling.json is neither a plain file nor one of those names, so it is not counted.
    const ToolRun check = Tool("check " + folder_ + "/SaveData");
    EXPECT_EQ(check.status, 1) << check.err;
    // The plain files are read as records; the three records of the game that are no
    // plain file are reported for the slot.
    EXPECT_NE(check.out.find("4 records in 1 slots, 7 damaged"), std::string::npos) << check.out;
    // A path with nothing there gets a message of its own and is not called damaged.
    EXPECT_EQ(Tool("show " + slot + "/None.json").err, "tworooms-save: " + slot + "/None.json: there is no such file\n");
}

// What a game lacks: a record missing or something odd in its place while the
// records written after it are there; each line says what the game does about it.
TEST_F(SaveToolTest, CheckReportsTheRecordsAGameLacks) {
    const std::string saveData = folder_ + "/SaveData";
    for (const char* slot : {"1", "2", "3", "4"}) fs::create_directories(saveData + "/" + slot);
    // Fills a slot with the three records, so that each change below is the only thing wrong with
    // it.
    auto full = [&](const std::string& slot) {
        fs::copy_file(Fixtures::Require("nrbf/flags_default.json"), saveData + "/" + slot + "/FlagData.json");
        fs::copy_file(Fixtures::Require("nrbf/view_start.json"), saveData + "/" + slot + "/ViewData.json");
        fs::copy_file(Fixtures::Require("nrbf/items_empty.json"), saveData + "/" + slot + "/ItemData.json");
    };
    full("1");
    full("3");
    full("2");
    full("4");
    fs::remove(saveData + "/3/FlagData.json");                       // the twin (1) holds the flags
    fs::remove(saveData + "/2/ViewData.json");
    fs::create_directory(saveData + "/2/ViewData.json");               // a folder in its place
    fs::remove(saveData + "/4/FlagData.json");
    // mkfifo fails on a path that exists, so the record is removed first. Opening a FIFO to read
    // waits for a writer, so a check that tried it would hang.
    ASSERT_EQ(mkfifo((saveData + "/4/FlagData.json").c_str(), 0600), 0);  // a FIFO: never read
    WriteFile(saveData + "/5", "not a slot folder");

    const ToolRun run = Tool("check " + saveData);
    EXPECT_EQ(run.status, 1) << run.err;
    // Flags can be taken from the other folder of the game. A lost view record cannot: slot 2 must
    // be started over although slot 4 still holds a ViewData.json.
    const std::string kRestores = "the game restores it from the other folder of the game";
    const std::string kStartOver = "the game cannot continue this slot: the player is offered to start it over";
    EXPECT_NE(run.out.find(saveData + "/3/FlagData.json: missing; " + kRestores), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(saveData + "/2/ViewData.json: not a plain file; " + kStartOver), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(saveData + "/4/FlagData.json: not a plain file; " + kRestores), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(saveData + "/5: slot 5 is not a folder"), std::string::npos) << run.out;
    // Four slots of 3 records less the 3 taken away leave 9. The 4 damaged are those 3 places and
    // the plain file named 5, which does not count as a slot.
    EXPECT_NE(run.out.find("9 records in 4 slots, 4 damaged"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(saveData + "/1/"), std::string::npos) << run.out;
}

// A save interrupted by a kill leaves its journal beside the slots: check says what
// the game will do with it, write refuses to change a record it would overwrite, and
// recover finishes it exactly as the game's start does.
TEST_F(SaveToolTest, AWaitingJournalIsReportedAndRecovered) {
    const std::string saveData = folder_ + "/SaveData";
    fs::create_directories(saveData + "/1");
    fs::copy_file(Fixtures::Require("nrbf/flags_default.json"), saveData + "/1/FlagData.json");
    const std::string newFlags = ReadFile(Fixtures::Require("nrbf/flags_small.json"));
    // The steps run in order and their paths are relative to SaveData. Folder 3 does not exist
    // yet, so the step that makes it must come before the write into it.
    const std::string journal = Platform::SaveJournal::Encode({
        {Platform::JournalStep::Kind::Write, "1/FlagData.json", newFlags},
        {Platform::JournalStep::Kind::MakeFolder, "3", ""},
        {Platform::JournalStep::Kind::Write, "3/FlagData.json", newFlags},
    });
    WriteFile(saveData + "/Journal.txt", journal);

    const ToolRun check = Tool("check " + saveData);
    // A waiting journal is reported but is not damage, so the status stays 0.
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find("Journal.txt: an unfinished save of 3 changes"), std::string::npos) << check.out;
    // Counts what is on disk now: slot 3 exists only in the journal.
    EXPECT_NE(check.out.find("1 records in 1 slots, 0 damaged"), std::string::npos) << check.out;

    // The journal holds a write to this same file, so a record put there now would be lost when
    // the journal is applied. The error must point to `recover`, and the file must stay as it was.
    const ToolRun refused = Tool("rewrite " + Fixtures::Require("nrbf/flags_small.json") + " " + saveData + "/1/FlagData.json");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("recover"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadFile(saveData + "/1/FlagData.json"), ReadFile(Fixtures::Require("nrbf/flags_default.json")));

    const ToolRun recovered = Tool("recover " + saveData);
    EXPECT_EQ(recovered.status, 0) << recovered.err;
    EXPECT_NE(recovered.out.find("3 changes applied"), std::string::npos) << recovered.out;
    EXPECT_EQ(ReadFile(saveData + "/1/FlagData.json"), newFlags);
    // Slot 3 was made by the journal's own step, so all three changes were carried out and not
    // just the write to the existing slot.
    EXPECT_EQ(ReadFile(saveData + "/3/FlagData.json"), newFlags);
    EXPECT_FALSE(fs::exists(saveData + "/Journal.txt"));
    // With the journal gone, a second recovery finds nothing to do, so running it again does no
    // harm.
    EXPECT_EQ(Tool("recover " + saveData).out, "no unfinished save in " + saveData + "\n");

    // A journal cut short changes nothing and is discarded.
    WriteFile(saveData + "/Journal.txt", journal.substr(0, journal.size() - 30));
    // The journal now lacks its last 30 characters. The check must see that it is not whole, and
    // not count the steps that can still be read as a save.
    EXPECT_NE(Tool("check " + saveData).out.find("Journal.txt: an incomplete save"), std::string::npos);
    const ToolRun discarded = Tool("recover " + saveData);
    EXPECT_NE(discarded.out.find("discarded"), std::string::npos) << discarded.out;
    EXPECT_EQ(ReadFile(saveData + "/1/FlagData.json"), newFlags);
    // The journal is removed although it was not applied, so it does not hold up later writes.
    EXPECT_FALSE(fs::exists(saveData + "/Journal.txt"));
}

}  // namespace
