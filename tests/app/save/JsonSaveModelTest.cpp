// The save store: slot folders, record files and their log lines, copies, damaged
// records and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sys/stat.h>

#include "app/save/FlagData.h"
#include "app/save/ItemData.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/RecordFile.h"
#include "app/save/ViewData.h"
#include "platform/log/Log.h"
#include "testkit/platform/FaultyFileSystem.h"
#include "tests/app/save/SaveTestSupport.h"

namespace {

using namespace Ember;
using Platform::LogCapture;
using Platform::LogLevel;
namespace fs = std::filesystem;

// Bare file names without the folder. A directory is listed in no fixed order, so the set makes
// the comparisons independent of it. The folder must exist, or the iterator throws.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Each test works on a data folder of its own, through `saves_` for whole slots and through the
// records' Save and Load for single files. Messages are checked as exact text, so a changed
// wording in the save store fails here.
class JsonSaveModelTest : public testing::Test {
protected:
    // Saves a small record of each kind into the slot.
    void SaveAllRecords(int slot, const std::string& flagValue) {
        // The slot must have been created before, since Save refuses a missing one. A failed
        // ASSERT leaves only this helper, not the test that called it.
        FlagData flags(slot);
        flags.data->Add("Note", flagValue);
        ASSERT_TRUE(flags.Save(folder_.Store()));
        ViewData view(slot);
        view.data = {"Desk", "Room1Main1"};
        ASSERT_TRUE(view.Save(folder_.Store()));
        ItemData items(slot);
        // The dictionary is optional and starts out absent, so it has to be made before the first
        // Add.
        items.data.emplace().Add("Coin", 3);
        ASSERT_TRUE(items.Save(folder_.Store()));
    }
    std::string FlagFile(int slot) const { return folder_.Slot(slot) + "/FlagData.json"; }

    // Declared first because `saves_` is made from it, and members are initialised in the order of
    // their declaration.
    SaveTest::TempDataFolder folder_;
    JsonSaveModel saves_ = folder_.Saves();
    // Captures from the start of the test, so a test that counts the lines of one step clears it
    // just before that step.
    LogCapture log_;
};

TEST_F(JsonSaveModelTest, FreshInstallHasNoSlotUntilCreated) {
    EXPECT_EQ(saves_.SaveFolderMaster(), folder_.Path() + "/SaveData/");
    EXPECT_FALSE(saves_.HasSlot(1));
    // Neither making the model nor asking for a slot creates a folder; only CreateSlot does.
    EXPECT_FALSE(fs::exists(folder_.Path() + "/SaveData"));
    EXPECT_TRUE(saves_.CreateSlot(1));
    EXPECT_TRUE(fs::is_directory(folder_.Slot(1)));
    EXPECT_TRUE(saves_.HasSlot(1));
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(JsonSaveModelTest, SaveIntoMissingSlotWritesNothing) {
    FlagData record(5);
    record.data->Add("A", true);
    // The slot is checked before the record is converted, so a refused save changes neither the
    // disk nor the record.
    EXPECT_FALSE(record.Save(folder_.Store()));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log_.Lines()[0].text, "Ember : JsonSave > スロット5がないよ〜");
    EXPECT_FALSE(fs::exists(folder_.Slot(5)));
    EXPECT_TRUE(record.binary.empty());  // the before-write hook did not run
}

TEST_F(JsonSaveModelTest, LoadOfMissingRecordLogsSlotThenFile) {
    EXPECT_EQ(saves_.Load<FlagData>(4), nullptr);
    // A missing slot does not end the load early: the slot is reported and then the file as well.
    // Once the slot exists, as below, only the line about the file is left.
    ASSERT_EQ(log_.Lines().size(), 2u);
    EXPECT_EQ(log_.Lines()[0].text, "Ember : JsonSave > スロット4がないよ〜");
    EXPECT_EQ(log_.Lines()[1].text, "Ember : JsonSave > FlagData.jsonがないよ〜");
    EXPECT_EQ(log_.Lines()[1].level, LogLevel::Error);

    saves_.CreateSlot(4);
    log_.Clear();
    EXPECT_EQ(saves_.Load<ItemData>(4), nullptr);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].text, "Ember : JsonSave > ItemData.jsonがないよ〜");
    EXPECT_FALSE(saves_.HasData<ItemData>(4));
}

TEST_F(JsonSaveModelTest, CreateAndDeleteWarnWithoutTouchingFiles) {
    saves_.CreateSlot(1);
    SaveAllRecords(1, "kept");
    const std::string before = SaveTest::ReadFile(FlagFile(1));
    // Creating a slot that exists succeeds with a warning and leaves its records alone, so a
    // caller may ask for it without checking first.
    EXPECT_TRUE(saves_.CreateSlot(1));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log_.Lines()[0].text, "スロット1はもうあるよ〜");
    EXPECT_EQ(SaveTest::ReadFile(FlagFile(1)), before);

    log_.Clear();
    saves_.DeleteSlot(7);
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log_.Lines()[0].text, "Ember : JsonSave >\u3000スロット7はなかったよ〜");

    EXPECT_TRUE(saves_.DeleteSlot(1));
    EXPECT_FALSE(fs::exists(folder_.Slot(1)));
}

TEST_F(JsonSaveModelTest, HasSaveDataTestsTheWholeRange) {
    saves_.CreateSlot(3);
    // The second number is an amount, not the last slot. With only slot 3 made, {1, 2} looks at
    // slots 1 and 2 and finds nothing, {1, 3} reaches slot 3, and {4, 5} looks at 4 to 8. An
    // amount of zero or less is an empty range.
    const struct { int first, amount; bool expected; } cases[] = {
        {1, 0, false}, {1, -1, false}, {1, 2, false}, {1, 3, true}, {3, 1, true}, {4, 5, false},
    };
    for (const auto& c : cases) EXPECT_EQ(saves_.HasSaveData(c.first, c.amount), c.expected) << c.first << "+" << c.amount;
}

TEST_F(JsonSaveModelTest, CopySlotMakesAnExactCopyOfTheRecordFiles) {
    saves_.CreateSlot(1);
    SaveAllRecords(1, "source");
    SaveTest::WriteFile(FlagFile(1) + ".tmp", "half a sav");  // left by a killed save
    saves_.CreateSlot(2);
    SaveAllRecords(2, "target");
    // A file that only the target has must be gone afterwards: the copy replaces the slot and does
    // not merge into it.
    SaveTest::WriteFile(folder_.Slot(2) + "/Other.json", "{}");

    EXPECT_TRUE(saves_.CopySlot(1, 2));
    // Neither "Other.json" from the target nor the ".tmp" file from the source is there; only
    // record files are carried over.
    EXPECT_EQ(FilesIn(folder_.Slot(2)), (std::set<std::string>{"FlagData.json", "ItemData.json", "ViewData.json"}));
    for (const char* file : {"/FlagData.json", "/ItemData.json", "/ViewData.json"})
        EXPECT_EQ(SaveTest::ReadFile(folder_.Slot(2) + file), SaveTest::ReadFile(folder_.Slot(1) + file)) << file;
    // A copy keeps the source's slot number inside the record.
    EXPECT_EQ(saves_.Load<FlagData>(2)->saveSlotNo, 1);
}

TEST_F(JsonSaveModelTest, CopySlotRefusesCopiesThatWouldLoseTheTarget) {
    saves_.CreateSlot(1);
    SaveAllRecords(1, "only copy");
    const std::string before = SaveTest::ReadFile(FlagFile(1));

    EXPECT_FALSE(saves_.CopySlot(1, 1));  // would delete the slot before copying it
    EXPECT_EQ(SaveTest::ReadFile(FlagFile(1)), before);
    // The source is checked before the target is cleared, so slot 1 keeps its records when slot 3
    // does not exist.
    EXPECT_FALSE(saves_.CopySlot(3, 1));  // nothing to copy from
    EXPECT_EQ(SaveTest::ReadFile(FlagFile(1)), before);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "スロット3がないよ〜"));
}

TEST_F(JsonSaveModelTest, RecordTextIsCompactAndReadInAnyMemberOrder) {
    saves_.CreateSlot(2);
    ViewData view(2);
    view.data = {"Desk", "Room1Main1"};
    ASSERT_TRUE(view.Save(folder_.Store()));
    const std::string text = SaveTest::ReadFile(folder_.Slot(2) + "/ViewData.json");
    ASSERT_EQ(text.rfind("{\"binary\":\"", 0), 0u);
    // The tail is 16 characters long: the comma, the quoted name of 12, the colon, the digit and
    // the brace.
    EXPECT_EQ(text.substr(text.size() - 16), ",\"saveSlotNo\":2}");
    EXPECT_EQ(text.find_first_of(" \n"), std::string::npos);

    // The opening text checked above is 11 characters long, so the value starts at 11. Base64
    // holds no quote and needs no escape, so the next quote ends it.
    const std::string binary = text.substr(11, text.find('"', 11) - 11);
    // The same data in the form another writer might give it: a UTF-8 byte order mark, spaces, the
    // members the other way round and one that is unknown.
    SaveTest::WriteFile(folder_.Slot(2) + "/ViewData.json",
                        "\xEF\xBB\xBF{ \"saveSlotNo\": 7, \"extra\": [1], \"binary\": \"" + binary + "\" }");
    auto read = saves_.Load<ViewData>(2);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->data, (StringPair{"Desk", "Room1Main1"}));
    // The number is taken from the text and not from the folder: the record lies in slot 2 and
    // still says 7.
    EXPECT_EQ(read->saveSlotNo, 7);
    EXPECT_TRUE(log_.Lines().empty());
}

// A record whose "binary" is set as it is, to see how any text is framed.
struct PlainRecord : SaveRecord {
    // Both hooks leave `binary` alone, so the text a test puts in is the text that gets framed and
    // the text that comes back.
    void OnBeforeSerialize() override {}
    bool OnAfterDeserialize(std::string&) override { return true; }
};

TEST(SaveRecordText, BinaryTextIsEscapedUnlessItIsAllBase64) {
    // The Base64 test looks at sixteen characters at a time: a character that needs
    // escaping (or is no Base64) at every place of a long text, and in a short one.
    const std::string base64(40, 'A');
    // The quote, the backslash and the line break must be escaped in JSON; '-', 0x7F and the first
    // byte of a two-byte character need no escape but are not Base64 either.
    for (const char odd : {'"', '\\', '\n', '-', '\x7f', '\xC3'}) {
        // Forty characters make two blocks of sixteen and a rest of eight. 0 and 15 are the ends
        // of the first block, 16 and 31 those of the second, and 39 is the last character of the
        // rest.
        for (size_t at : {size_t{0}, size_t{15}, size_t{16}, size_t{31}, size_t{39}}) {
            PlainRecord record;
            record.binary = base64;
            record.binary[at] = odd;
            if (odd == '\xC3') record.binary.insert(at + 1, "\xA9");  // é, valid UTF-8
            const std::string text = record.ToJson();
            PlainRecord back;
            std::string error;
            ASSERT_TRUE(back.FromJson(text, error)) << text << ": " << error;
            EXPECT_EQ(back.binary, record.binary) << int(odd) << " at " << at;
        }
    }
    PlainRecord record;
    // The two symbols '+' and '/' and the padding belong to Base64 too, so this text must be
    // written as it is; '/' in particular gets no backslash.
    record.binary = "Zm9v+/==" + base64;
    EXPECT_EQ(record.ToJson(), "{\"binary\":\"" + record.binary + "\",\"saveSlotNo\":1}");
}

TEST_F(JsonSaveModelTest, RecordsComeBackAsSaved) {
    saves_.CreateSlot(3);
    FlagData flags(3);
    flags.data->Add("鍵を取った", true);
    flags.data->Add("Input", std::string("a\"b\\c\n"));
    flags.data->Add("Gone", false);
    flags.data->Remove("Gone");
    ASSERT_TRUE(flags.Save(folder_.Store()));
    auto flagsRead = flags.Load(folder_.Store());
    ASSERT_NE(flagsRead, nullptr);
    // Copied into a vector so that the order of the entries is compared as well as their content.
    std::vector<std::pair<std::string, FlagValue>> entries(flagsRead->data->begin(), flagsRead->data->end());
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, FlagValue>>{{"鍵を取った", true}, {"Input", std::string("a\"b\\c\n")}}));
    // Three Adds and one Remove are four changes. The count is saved with the data; adding the two
    // remaining entries afresh would give 2.
    EXPECT_EQ(flagsRead->data->Version(), 4);
    // The table size comes back as well: it is still 3 although only two entries are left.
    EXPECT_EQ(flagsRead->data->HashSize(), 3);
    EXPECT_EQ(flagsRead->saveSlotNo, 3);

    ItemData items(3);
    ASSERT_TRUE(items.Save(folder_.Store()));  // no dictionary yet: nothing to convert
    auto itemsRead = items.Load(folder_.Store());
    ASSERT_NE(itemsRead, nullptr);
    EXPECT_TRUE(itemsRead->binary.empty());
    // A dictionary that was never made comes back as absent, not as an empty one.
    EXPECT_FALSE(itemsRead->data.has_value());

    ViewData view(3);  // an empty pair is still converted
    ASSERT_TRUE(view.Save(folder_.Store()));
    auto viewRead = view.Load(folder_.Store());
    ASSERT_NE(viewRead, nullptr);
    EXPECT_FALSE(viewRead->binary.empty());
    EXPECT_EQ(viewRead->data, StringPair{});
}

TEST_F(JsonSaveModelTest, DamagedRecordsReadAsNoneAndStayUntouched) {
    saves_.CreateSlot(1);
    const std::string fixture = SaveTest::Fixture("flags_small.json");
    const std::string viewFixture = SaveTest::Fixture("view_pair.json");
    // The cases fail at different stages of reading: the size of the file, the JSON itself, the
    // types and ranges of its members, the Base64, the stream inside it, and last a sound stream
    // that holds another record's data. The largest case is one byte over the limit, and the
    // nested ones must be refused without exhausting the stack.
    const struct { const char* what; std::string text; } cases[] = {
        {"empty file", ""},
        {"not JSON", "FlagData"},
        {"half a record", fixture.substr(0, fixture.size() / 2)},
        {"not an object", "[1,2]"},
        {"binary not a string", R"({"binary":5,"saveSlotNo":1})"},
        {"slot not an integer", R"({"binary":"","saveSlotNo":"1"})"},
        {"bad Base64", R"({"binary":"AAE@","saveSlotNo":1})"},
        {"broken stream", R"({"binary":"AAEAAAD/////AQAAAAAAAAAE","saveSlotNo":1})"},
        {"another record's data", viewFixture},
        {"long broken token", "{\"binary\":\"" + std::string(5000, 'A') + "\n\"}"},
        {"a number beyond double", "1e999"},
        {"a slot number beyond double", R"({"binary":"","saveSlotNo":1e999})"},
        {"a slot number below double", R"({"saveSlotNo":-1e999,"binary":""})"},
        {"a slot number beyond int64", R"({"binary":"","saveSlotNo":99999999999999999999})"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
        {"deep nesting inside", "{\"binary\":\"\",\"x\":" + std::string(5000, '{') + "}"},
        {"larger than a record can be", std::string(RecordFile::kMaxBytes + 1, ' ')},
    };
    for (const auto& c : cases) {
        SaveTest::WriteFile(FlagFile(1), c.text);
        // Cleared for each case so that exactly one line must come from this load.
        log_.Clear();
        EXPECT_EQ(saves_.Load<FlagData>(1), nullptr) << c.what;
        ASSERT_EQ(log_.Lines().size(), 1u) << c.what;
        EXPECT_EQ(log_.Lines()[0].level, LogLevel::Error);
        // A search from the end that may start only at position 0 tests for a prefix. The reason
        // follows after the bracket and is left open here.
        EXPECT_EQ(log_.Lines()[0].text.rfind("Ember : JsonSave > スロット1のFlagData.jsonは壊れているよ〜 (", 0), 0u)
            << log_.Lines()[0].text;
        EXPECT_EQ(log_.Lines()[0].text.find('\n'), std::string::npos) << c.what;
        // The reason may quote the text only in part and without line breaks: the case with 5000
        // characters and a line break in its token would otherwise fill the log.
        EXPECT_LT(log_.Lines()[0].text.size(), 500u) << c.what;
        // Loading only reports the damage. The file is moved aside by the next save, not by the
        // load.
        EXPECT_EQ(SaveTest::ReadFile(FlagFile(1)), c.text) << c.what;
    }
}

TEST_F(JsonSaveModelTest, SavingOverADamagedRecordKeepsTheDamagedFileAside) {
    saves_.CreateSlot(1);
    SaveTest::WriteFile(FlagFile(1), "{\"binary\":\"broken");
    ASSERT_EQ(saves_.Load<FlagData>(1), nullptr);

    FlagData fresh(1);
    fresh.data->Add("Start", true);
    // Save finds the unreadable file in its place and keeps it under a new name before writing, so
    // the player's old bytes are not lost to the fresh record.
    ASSERT_TRUE(fresh.Save(folder_.Store()));
    EXPECT_EQ(SaveTest::ReadFile(FlagFile(1) + ".damaged"), "{\"binary\":\"broken");
    EXPECT_TRUE(log_.Contains(LogLevel::Warning, "FlagData.json.damaged"));
    ASSERT_NE(saves_.Load<FlagData>(1), nullptr);

    // Later saves of a record that reads fine simply replace it.
    ASSERT_TRUE(fresh.Save(folder_.Store()));
    // The save before this one replaced a record that reads fine, so no second file was put aside.
    EXPECT_EQ(FilesIn(folder_.Slot(1)), (std::set<std::string>{"FlagData.json", "FlagData.json.damaged"}));

    // A second damaged file does not replace the first one kept.
    SaveTest::WriteFile(FlagFile(1), "second");
    ASSERT_EQ(saves_.Load<FlagData>(1), nullptr);
    ASSERT_TRUE(fresh.Save(folder_.Store()));
    // The name ".damaged" is taken by the first file, so the next one gets a number, starting at
    // 2.
    EXPECT_EQ(SaveTest::ReadFile(FlagFile(1) + ".damaged-2"), "second");
}

TEST_F(JsonSaveModelTest, FailedWriteLeavesTheLastSaveInPlace) {
    saves_.CreateSlot(1);
    FlagData flags(1);
    flags.data->Add("Step", std::string("1"));
    ASSERT_TRUE(flags.Save(folder_.Store()));
    const std::string saved = SaveTest::ReadFile(FlagFile(1));

    // Wraps the file system in use, so everything but the failing writes still reaches the real
    // folder.
    Platform::FaultyFileSystem disk(folder_.Store().Installed());
    folder_.Store().Install(&disk);
    // Zero writes are let through, so the very first one fails.
    disk.FailWritesAfter(0);
    flags.data->Set("Step", std::string("2"));
    const bool written = flags.Save(folder_.Store());
    // Put back before the first check: an ASSERT that fails returns from the test, and the store
    // would then still point to `disk`, a local that is gone.
    folder_.Store().Install(nullptr);

    EXPECT_FALSE(written);
    // Exactly one failure means that the save gave up after it and did not try again.
    EXPECT_EQ(disk.FailedWrites(), 1);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "Ember : JsonSave > FlagData.jsonを保存できなかったよ〜"));
    EXPECT_EQ(SaveTest::ReadFile(FlagFile(1)), saved);
    // The failed save leaves no partly written file next to the record.
    EXPECT_EQ(FilesIn(folder_.Slot(1)), std::set<std::string>{"FlagData.json"});
    // The record in memory still holds "2", so saving again once the disk works loses nothing.
    ASSERT_TRUE(flags.Save(folder_.Store()));
    EXPECT_EQ(std::get<std::string>(*flags.Load(folder_.Store())->data->Find("Step")), "2");
}

// Whatever stands in a record's place is looked at before it is read: a folder, a FIFO
// (no writer: reading it would wait for ever), a link to a device that never ends, a
// link that leads nowhere. Each reads as a damaged record at once, the slot counts it
// as there, and the next save keeps it aside before it writes the record.
TEST_F(JsonSaveModelTest, ARecordThatIsNoPlainFileIsDamagedAndKeptAside) {
    const struct { const char* what; std::function<void(const std::string&)> make; } cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a link that leads nowhere", [](const std::string& path) { fs::create_symlink("nowhere.json", path); }},
    };
    for (const auto& c : cases) {
        // Removes what the case before left, its ".damaged" file included; otherwise this case's
        // file would be kept as ".damaged-2" and the check below would look at the old one.
        saves_.DeleteSlot(1);
        saves_.CreateSlot(1);
        c.make(FlagFile(1));
        log_.Clear();
        EXPECT_TRUE(saves_.HasData<FlagData>(1)) << c.what;
        EXPECT_EQ(saves_.Load<FlagData>(1), nullptr) << c.what;
        EXPECT_TRUE(log_.Contains(LogLevel::Error, "FlagData.jsonは壊れているよ〜")) << c.what;
        Ember::FlagData record;
        // Load gives null for a damaged record as well as for a missing one, so the state is read
        // directly to tell them apart.
        EXPECT_EQ(RecordFile::Read(folder_.Store().System(), FlagFile(1), record).state, RecordFileState::Damaged)
            << c.what;

        FlagData fresh(1);
        fresh.data->Add("Start", true);
        EXPECT_TRUE(fresh.Save(folder_.Store())) << c.what;
        // symlink_status looks at the link itself. Following it would report the link that leads
        // nowhere as missing although it was kept.
        EXPECT_TRUE(fs::exists(fs::symlink_status(FlagFile(1) + ".damaged"))) << c.what;
        EXPECT_NE(saves_.Load<FlagData>(1), nullptr) << c.what;
    }
    Ember::FlagData record;
    // Slot 1 still exists from the last case but never got an item record, so a place with nothing
    // in it reads as missing and not as damaged.
    EXPECT_EQ(RecordFile::Read(folder_.Store().System(), folder_.Slot(1) + "/ItemData.json", record).state,
              RecordFileState::Missing);
    EXPECT_FALSE(saves_.HasData<ItemData>(1));
}

}  // namespace
