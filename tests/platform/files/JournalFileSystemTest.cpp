// The journal in front of the disk: what a unit of work keeps is seen by reads at
// once and reaches the disk only when the unit closes, through the journal when the
// unit changed more than one thing; a failed commit loses nothing and is retried.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/DiskFileSystem.h"
#include "platform/files/JournalFileSystem.h"
#include "platform/files/SaveJournal.h"
#include "platform/log/Log.h"
#include "testkit/platform/FaultyFileSystem.h"
#include "tests/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::JournalStep;

// Reads with a plain stream, past the journal, so it shows what is really on the disk. A missing
// file reads as an empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Folder listings come in no promised order, so they are sorted before being compared.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Counts the writes that reach the disk and can refuse them.
class CountingDisk : public Platform::FaultyFileSystem {
public:
    explicit CountingDisk(Platform::FileSystem& disk) : FaultyFileSystem(disk) {}
    Platform::FileStatus WriteFileAtomic(const std::string& path, std::string_view contents) override {
        // Noted before the write is passed on, so a refused write is listed too. Only the file
        // name is kept, which leaves the test folder's path out of the comparisons.
        written.push_back(fs::path(path).filename().string());
        return FaultyFileSystem::WriteFileAtomic(path, contents);
    }
    std::vector<std::string> written;
};

// Each test starts from SaveData/1 with A.json holding "a0" and B.json holding "b0". The file
// systems are declared in the order disk_, counting_, journal_ because each one is built on a
// reference to the one before.
class JournalFileSystemTest : public testing::Test {
protected:
    // folder_ has to stay declared before root_, which is built from it. The files are written
    // before SetRoot, since that call also looks for a journal left in the folder.
    JournalFileSystemTest() : folder_(UniqueTestFolder("journal")), root_((folder_ / "SaveData").string()) {
        fs::create_directories(folder_ / "SaveData/1");
        std::ofstream(folder_ / "SaveData/1/A.json") << "a0";
        std::ofstream(folder_ / "SaveData/1/B.json") << "b0";
        journal_.SetRoot(root_);
    }
    ~JournalFileSystemTest() override { fs::remove_all(folder_); }

    std::string At(const std::string& relative) const { return root_ + "/" + relative; }

    fs::path folder_;
    std::string root_;
    Platform::DiskFileSystem disk_;
    CountingDisk counting_{disk_};
    Platform::JournalFileSystem journal_{counting_};
};

TEST_F(JournalFileSystemTest, AUnitIsSeenAtOnceAndWrittenWhenItCloses) {
    journal_.BeginUnit();
    ASSERT_TRUE(journal_.WriteFileAtomic(At("1/A.json"), "a1"));
    ASSERT_TRUE(journal_.WriteFileAtomic(At("1/A.json"), "a2"));  // only the last one is written
    ASSERT_TRUE(journal_.CreateFolder(At("3")));
    ASSERT_TRUE(journal_.WriteFileAtomic(At("3/C.json"), "c1"));
    ASSERT_TRUE(journal_.DeleteFile(At("1/B.json")));
    // Refused because folder 5 exists neither on the disk nor in the unit; the write into folder 3
    // passed because the unit had already made it.
    EXPECT_FALSE(journal_.WriteFileAtomic(At("5/C.json"), "no folder"));

    std::string text;
    ASSERT_TRUE(journal_.ReadFile(At("1/A.json"), text));
    EXPECT_EQ(text, "a2");
    EXPECT_FALSE(journal_.IsFile(At("1/B.json")));
    EXPECT_TRUE(journal_.IsFolder(At("3")));
    EXPECT_EQ(Sorted(journal_.ListFiles(At("1/"))), std::vector<std::string>{"A.json"});
    EXPECT_EQ(Sorted(journal_.ListFolders(root_)), (std::vector<std::string>{"1", "3"}));
    // The plain reads still find the old state here, while the journal's own answers above already
    // show the new one.
    EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), "a0");
    EXPECT_FALSE(fs::exists(folder_ / "SaveData/3"));

    EXPECT_TRUE(journal_.EndUnit());
    EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), "a2");
    EXPECT_EQ(Read(folder_ / "SaveData/3/C.json"), "c1");
    EXPECT_FALSE(fs::exists(folder_ / "SaveData/1/B.json"));
    EXPECT_FALSE(fs::exists(folder_ / "SaveData/Journal.txt"));
    // The journal goes out first, then the files in the order of their changes. A.json appears
    // once although it was written twice; making folder 3 and deleting B.json are not file writes
    // and so leave no entry.
    EXPECT_EQ(counting_.written, (std::vector<std::string>{"Journal.txt", "A.json", "C.json"}));
}

TEST_F(JournalFileSystemTest, AFolderDeletedAndMadeAgainListsOnlyItsNewFiles) {
    journal_.BeginUnit();
    // A.json and B.json are still on the disk while the unit is open, so the listing must not
    // bring them back once the folder is made again.
    ASSERT_TRUE(journal_.DeleteFolder(At("1")));
    EXPECT_FALSE(journal_.IsFile(At("1/A.json")));
    ASSERT_TRUE(journal_.CreateFolder(At("1")));
    ASSERT_TRUE(journal_.WriteFileAtomic(At("1/C.json"), "c"));
    EXPECT_EQ(journal_.ListFiles(At("1")), std::vector<std::string>{"C.json"});
    EXPECT_TRUE(journal_.EndUnit());
    // Asks the disk directly, to show that the commit kept the order too: the old files went first
    // and C.json was written afterwards.
    EXPECT_EQ(Sorted(disk_.ListFiles(At("1"))), std::vector<std::string>{"C.json"});
}

TEST_F(JournalFileSystemTest, OneWriteOutsideAUnitNeedsNoJournal) {
    ASSERT_TRUE(journal_.WriteFileAtomic(At("1/A.json"), "a1"));
    EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), "a1");
    EXPECT_EQ(counting_.written, std::vector<std::string>{"A.json"});
    // Outside the save folder nothing is kept, also inside a unit.
    journal_.BeginUnit();
    // The path lies beside SaveData, not inside it, so the write goes straight through and the
    // file exists before the unit ends.
    ASSERT_TRUE(journal_.WriteFileAtomic((folder_ / "Preferences.json").string(), "{}"));
    EXPECT_TRUE(fs::exists(folder_ / "Preferences.json"));
    journal_.EndUnit();
}

TEST_F(JournalFileSystemTest, AFailedCommitKeepsTheUnitUntilARetrySucceeds) {
    Platform::LogCapture log;
    // Refuses writes from the very first one. With two changes that first write is the journal
    // itself, so neither file is touched and A.json still reads "a0" below.
    counting_.FailWritesAfter(0);
    journal_.BeginUnit();
    journal_.WriteFileAtomic(At("1/A.json"), "a1");
    journal_.WriteFileAtomic(At("1/B.json"), "b1");
    // An open unit does not count as pending; only changes whose commit failed do, as the check
    // after EndUnit shows.
    EXPECT_FALSE(journal_.HasPending());
    EXPECT_FALSE(journal_.EndUnit());
    EXPECT_TRUE(journal_.HasPending());
    EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), "a0");
    std::string text;
    journal_.ReadFile(At("1/B.json"), text);
    EXPECT_EQ(text, "b1");
    // Makes reads pass over the kept changes without dropping them: B.json reads "b0" here, and
    // the retry further down still writes "b1".
    journal_.ShowDiskOnly(true);
    journal_.ReadFile(At("1/B.json"), text);
    EXPECT_EQ(text, "b0");
    journal_.ShowDiskOnly(false);
    EXPECT_FALSE(journal_.Retry());

    counting_.Heal();
    EXPECT_TRUE(journal_.Retry());
    EXPECT_FALSE(journal_.HasPending());
    EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), "a1");
    EXPECT_EQ(Read(folder_ / "SaveData/1/B.json"), "b1");
    EXPECT_FALSE(fs::exists(folder_ / "SaveData/Journal.txt"));
}

// A journal written in full before the kill is applied at the next start; one
// that never became complete changes nothing. Each gives one log line.
TEST_F(JournalFileSystemTest, TheNextStartFinishesOrDiscardsWhatAKillInterrupted) {
    // Paths in a journal are relative to the save root. The four steps cover a write, a folder
    // removed, a folder made and a write that needs that new folder.
    const std::string journal = Platform::SaveJournal::Encode({
        {JournalStep::Kind::Write, "1/A.json", "a1"},
        {JournalStep::Kind::DeleteFolder, "2", ""},
        {JournalStep::Kind::MakeFolder, "4", ""},
        {JournalStep::Kind::Write, "4/B.json", "b4"},
    });
    struct Case {
        std::string text;
        std::string a;
        bool made;
        const char* logged;
    };
    // The second row lacks just the last byte and the third stops after 40. The last row is
    // encoded in full but its path climbs out of the save folder, which is reason enough to
    // discard it.
    const Case cases[] = {
        {journal, "a1", true, "finished an interrupted save: 4 changes"},
        {journal.substr(0, journal.size() - 1), "a0", false, "discarded the unfinished save"},
        {journal.substr(0, 40), "a0", false, "discarded the unfinished save"},
        {Platform::SaveJournal::Encode({{JournalStep::Kind::Write, "../outside.json", "x"}}), "a0", false,
         "discarded the unfinished save"},
    };
    for (const Case& c : cases) {
        // Puts the starting state back for every row, because the first one changes A.json,
        // removes folder 2 and makes folder 4.
        std::ofstream(folder_ / "SaveData/1/A.json") << "a0";
        fs::create_directories(folder_ / "SaveData/2");
        fs::remove_all(folder_ / "SaveData/4");
        std::ofstream(folder_ / "SaveData/Journal.txt", std::ios::binary) << c.text;
        Platform::LogCapture log;
        Platform::JournalFileSystem restarted(disk_);
        // Setting the root is what finishes or discards the journal, so the results can be checked
        // right after it. The trailing slash must make no difference.
        restarted.SetRoot(root_ + "/");
        EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), c.a) << c.logged;
        EXPECT_EQ(fs::exists(folder_ / "SaveData/4/B.json"), c.made);
        EXPECT_EQ(fs::exists(folder_ / "SaveData/2"), !c.made);
        EXPECT_FALSE(fs::exists(folder_ / "SaveData/Journal.txt"));
        EXPECT_FALSE(fs::exists(folder_ / "outside.json"));
        // Stops the test unless there is exactly one line, because the next check reads the first
        // one.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].text.find(c.logged), std::string::npos) << log.Lines()[0].text;
    }
}

// A start that cannot apply a complete journal (a full disk) keeps it, on the disk
// and in memory, and finishes it once writing works again.
TEST_F(JournalFileSystemTest, AJournalTheDiskRefusesAtStartIsFinishedLater) {
    std::ofstream(folder_ / "SaveData/Journal.txt", std::ios::binary) << Platform::SaveJournal::Encode({
        {JournalStep::Kind::Write, "1/A.json", "a1"},
        {JournalStep::Kind::Write, "1/B.json", "b1"},
    });
    Platform::LogCapture log;
    // The restarted journal shares this refusing disk, so it can read the complete journal but
    // cannot write the files it lists.
    counting_.FailWritesAfter(0);
    Platform::JournalFileSystem restarted(counting_);
    restarted.SetRoot(root_);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "could not finish an interrupted save of 2 changes"));
    EXPECT_TRUE(restarted.HasPending());
    EXPECT_TRUE(fs::exists(folder_ / "SaveData/Journal.txt"));
    std::string text;
    restarted.ReadFile(At("1/B.json"), text);
    // The unfinished changes are already visible to reads, although the disk still holds "b0".
    EXPECT_EQ(text, "b1");

    counting_.Heal();
    EXPECT_TRUE(restarted.Retry());
    EXPECT_EQ(Read(folder_ / "SaveData/1/A.json"), "a1");
    EXPECT_EQ(Read(folder_ / "SaveData/1/B.json"), "b1");
    EXPECT_FALSE(fs::exists(folder_ / "SaveData/Journal.txt"));
}

// Only a journal exactly as written is applied: every cut and every changed byte
// (length, path, contents, end line) makes it read as incomplete.
TEST(SaveJournal, EveryCutAndEveryChangedByteIsRefused) {
    // The steps include contents with quotes and a line break, steps with empty contents, and
    // folder 4 removed and then made, where the order must survive.
    const std::vector<JournalStep> steps = {
        {JournalStep::Kind::Write, "1/FlagData.json", "{\"binary\":\"AAEAAAD/////\",\"saveSlotNo\":1}\n"},
        {JournalStep::Kind::DeleteFolder, "4", ""},
        {JournalStep::Kind::MakeFolder, "4", ""},
        {JournalStep::Kind::DeleteFile, "PlayerData.json", ""},
    };
    const std::string text = Platform::SaveJournal::Encode(steps);
    std::vector<JournalStep> read;
    std::string error;
    ASSERT_TRUE(Platform::SaveJournal::Decode(text, read, error)) << error;
    ASSERT_EQ(read.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(read[i].kind, steps[i].kind);
        EXPECT_EQ(read[i].path, steps[i].path);
        EXPECT_EQ(read[i].contents, steps[i].contents);
    }
    // Runs from the empty text up to one byte short; the full length is left out because it is
    // valid.
    for (size_t cut = 0; cut < text.size(); ++cut)
        EXPECT_FALSE(Platform::SaveJournal::Decode(text.substr(0, cut), read, error)) << "cut at " << cut;
    for (size_t at = 0; at < text.size(); ++at) {
        std::string changed = text;
        // Flipping the lowest bit always gives a different byte, for instance '1' becomes '0', so
        // no round tests the unchanged text by accident.
        changed[at] = static_cast<char>(changed[at] ^ 0x01);
        EXPECT_FALSE(Platform::SaveJournal::Decode(changed, read, error)) << "byte " << at;
    }
}

}  // namespace
