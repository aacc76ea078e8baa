/*
 * Drives FlagMain through real save files in a temporary folder and compares its live dictionary
 * with what a separate load finds on disk. A test first sets the game entry and any slot files,
 * then calls MakeStore, whose Init decides between the default table and the saved record.
 * LogCapture objects are created after the store where start-up lines must not count. The last two
 * tests reach the store through FlagID and check keys against the default table instead of the
 * live flags.
 */
#include <gtest/gtest.h>

#include "app/save/FlagData.h"
#include "app/save/JsonSaveModel.h"
#include "core/CoreTestSupport.h"
#include "core/flags/FlagID.h"
#include "core/flags/FlagMain.h"
#include "core/main/EscGameMain.h"
#include "platform/log/Log.h"

using namespace EG;
using Ember::FlagDictionary;
using Ember::FlagValue;
using Platform::SceneObject;

namespace {

// Loads through its own JsonSaveModel, so it sees what reached the file and not what the store
// holds in memory. A missing record, or one without data, comes back as an empty dictionary.
FlagDictionary SavedFlags(Platform::DataStore& store, int slot) {
    auto record = Ember::JsonSaveModel(store).Load<Ember::FlagData>(slot);
    return record && record->data ? *record->data : FlagDictionary{};
}

// A vector compares position as well as key and value, so the tests also pin the order of the
// entries.
std::vector<std::pair<std::string, FlagValue>> Entries(const FlagDictionary& flags) {
    std::vector<std::pair<std::string, FlagValue>> entries;
    for (const auto& [key, value] : flags) entries.emplace_back(key, value);
    return entries;
}

class FlagMainTest : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    // A room with only a flag store, initialised with the game entry as it is.
    FlagMain* MakeStore() {
        // The counter gives each store its own scene name. Earlier scenes stay loaded, which lets
        // one test hold two stores side by side.
        SceneObject* root = NewScene("Room" + std::to_string(++rooms))->CreateRoot("EscGame");
        auto* main = root->AddComponent<EscGameMain>();
        // The table and the store have to be in place before Init, which fills the flags from
        // them.
        CoreTest::FillDefaults(*root->AddComponent<ContentDefaultFlag>());
        main->flagMain = root->AddComponent<FlagMain>();
        main->Init();
        return main->flagMain;
    }
    int rooms = 0;
};

TEST_F(FlagMainTest, NewGameSavesTheDefaultTable) {
    FlagMain* flags = MakeStore();
    // The text is spelled as std::string so that it selects the text alternative of the variant; a
    // bare literal is a pointer, which can convert to bool.
    const auto expected = std::vector<std::pair<std::string, FlagValue>>{
        {"GetKey1", false}, {"OpenDoor", true}, {"Code", std::string("0")}};
    EXPECT_EQ(Entries(*flags->GetFlags()), expected);
    // No Write has happened yet, so the file can only come from Init.
    EXPECT_EQ(Entries(SavedFlags(data.Store(), 1)), expected);
}

TEST_F(FlagMainTest, ContinuedGameTakesTheFileAndSavesIntoTheCurrentSlot) {
    // Slot 3's files were copied from slot 1: the record still says slot 1.
    data.Saves().CreateSlot(3);
    // The constructor argument is the slot number kept inside the record. Saving it under slot 3
    // leaves folder and record disagreeing, as a copied file would.
    Ember::FlagData copied(1);
    copied.data->Add("GetKey1", true);
    copied.data->Add("Retired", std::string("x"));  // no longer in the default table
    ASSERT_TRUE(data.Saves().Save(copied, 3));
    // Has to precede MakeStore, because Init reads the entry to choose the slot.
    GameDefaults::Set(true, 3);

    FlagMain* flags = MakeStore();
    // The file wins as a whole: OpenDoor and Code are not filled in from the table, and Retired is
    // not dropped.
    EXPECT_EQ(Entries(*flags->GetFlags()), (std::vector<std::pair<std::string, FlagValue>>{
                                              {"GetKey1", true}, {"Retired", std::string("x")}}));
    flags->Write("OpenDoor", true);
    // The stale 1 has been replaced by the current slot; otherwise this write would have gone into
    // slot 1.
    EXPECT_EQ(flags->GetFlagData()->saveSlotNo, 3);
    EXPECT_TRUE(SavedFlags(data.Store(), 3).ContainsKey("OpenDoor"));
    EXPECT_FALSE(SavedFlags(data.Store(), 1).ContainsKey("OpenDoor"));
}

TEST_F(FlagMainTest, ContinuedGameWithoutARecordStartsNewAndSaves) {
    // The fixture created slot 1 but no flag record in it, so continuing finds nothing to load.
    GameDefaults::Set(true, 1);
    Platform::LogCapture log;
    FlagMain* flags = MakeStore();
    // True can only come from the default table, since a key that is missing reads as false.
    EXPECT_TRUE(flags->Read("OpenDoor"));
    EXPECT_EQ(log.Count("FlagMain > "), 1);
    EXPECT_EQ(SavedFlags(data.Store(), 1).Count(), 3);
}

TEST_F(FlagMainTest, MissingKeysAreAddedWithTheDefaultAndLoggedOnce) {
    FlagMain* flags = MakeStore();
    Platform::LogCapture log;
    EXPECT_FALSE(flags->Read("Unknown"));
    // The first read added the key, so the second finds it and logs nothing.
    EXPECT_FALSE(flags->Read("Unknown"));
    EXPECT_EQ(log.Count("フラグ :Unknown はないので追加してfalseを返したよ"), 1);
    EXPECT_FALSE(SavedFlags(data.Store(), 1).ContainsKey("Unknown"));  // reaches the file with the next write

    EXPECT_EQ(flags->Read<std::string>("Note"), "");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "フラグ :Note はないので追加して\"\"を返したよ"));
    // A write saves the whole dictionary, which carries along the two keys that the reads had
    // added in memory only.
    flags->Write("Code", "12");
    EXPECT_TRUE(SavedFlags(data.Store(), 1).ContainsKey("Unknown"));
    EXPECT_TRUE(SavedFlags(data.Store(), 1).ContainsKey("Note"));
}

TEST_F(FlagMainTest, ReadingTheOtherTypeGivesTheDefaultAndLogsOnce) {
    FlagMain* flags = MakeStore();
    Platform::LogCapture log;
    EXPECT_FALSE(flags->Read("Code"));
    EXPECT_FALSE(flags->Read("Code"));
    EXPECT_EQ(flags->Read<std::string>("OpenDoor"), "");
    // Code was misread twice and OpenDoor once, giving 1 + 1 lines.
    EXPECT_EQ(log.Count("の型が合わないよ"), 2);  // once per key
    EXPECT_EQ(flags->Read<std::string>("Code"), "0");  // the value is untouched
}

TEST_F(FlagMainTest, EveryWriteSavesAndNotifiesEvenWhenUnchanged) {
    FlagMain* flags = MakeStore();
    int notified = 0;
    flags->SetPostWriteFlagAction([&] { ++notified; });
    // With the file gone, finding OpenDoor afterwards proves that the write saved, although the
    // value was already true by default.
    std::filesystem::remove(data.Slot(1) + "/FlagData.json");
    flags->Write("OpenDoor", true);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(SavedFlags(data.Store(), 1).ContainsKey("OpenDoor"));
    flags->SetPostWriteFlagAction([&] { notified += 10; });  // replaces the listener
    flags->Write("Code", std::string("7"));
    // 1 from the first listener plus 10 from the second; had both run on the second write, the sum
    // would be 12.
    EXPECT_EQ(notified, 11);
    EXPECT_EQ(std::get<std::string>(*SavedFlags(data.Store(), 1).Find("Code")), "7");
}

TEST_F(FlagMainTest, RewriteAdoptsTheVeryDictionarySavesAndDoesNotNotify) {
    FlagMain* room1 = MakeStore();
    FlagMain* room2 = MakeStore();
    int notified = 0;
    room2->SetPostWriteFlagAction([&] { ++notified; });
    room1->Write("GetKey1", true);
    room2->RewriteFlags(room1->GetFlags());
    EXPECT_EQ(notified, 0);
    // Compares the handles, not the contents: both rooms now hold one dictionary, so a write
    // through either is visible in the other.
    EXPECT_EQ(room2->GetFlags(), room1->GetFlags());
    room2->Write("Code", "42");
    EXPECT_EQ(room1->Read<std::string>("Code"), "42");  // the write landed in the shared object

    ContentDefaultFlag fresh;
    CoreTest::FillDefaults(fresh);
    // Taking a table builds a new dictionary, which ends the sharing. GetKey1 was true in the
    // shared one and is back to its default here.
    room2->RewriteFlags(fresh);
    EXPECT_FALSE(room2->Read("GetKey1"));
    EXPECT_NE(room2->GetFlags(), room1->GetFlags());
}

TEST_F(FlagMainTest, FlagIDWritesThroughItsStoreOrTheOneInTheScenes) {
    FlagMain* flags = MakeStore();
    int notified = 0;
    flags->SetPostWriteFlagAction([&] { ++notified; });

    FlagID empty = FlagID::CreateBool();
    EXPECT_FALSE(empty.DefinedID());
    EXPECT_TRUE(empty.IsEmpty());
    // Writing through an ID without a key is a no-op: the listener stays silent.
    empty.Write(true);
    EXPECT_EQ(notified, 0);

    // Only one store is loaded in this test, so the lookup without SetMain has a single candidate.
    FlagID unbound("GetKey1", FlagIDType::BR);  // found in the loaded scenes
    unbound.Write(true);
    EXPECT_TRUE(flags->Read("GetKey1"));
    FlagID code("Code", FlagIDType::SR);
    code.SetMain(flags);
    code.Write("9");
    EXPECT_EQ(code.ReadString(), "9");
    // One from unbound and one from code.
    EXPECT_EQ(notified, 2);
}

TEST_F(FlagMainTest, ContentChecksUseTheDefaultTable) {
    FlagMain* flags = MakeStore();
    // Puts the key into the live dictionary but not into the table, so the checks below can show
    // which of the two they consult.
    flags->Write("LiveOnly", true);
    Platform::LogCapture log;
    // The third argument turns logging on; the result is the same either way. An object passed
    // last adds its name in brackets, as in [EscGame] below.
    EXPECT_FALSE(flags->ValidateKey("LiveOnly", FlagValueType::Bool, false, nullptr));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(flags->ValidateKey("LiveOnly", FlagValueType::Bool, true, nullptr));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "フラグキー LiveOnly がないよ"));
    EXPECT_FALSE(flags->ValidateKey("Code", FlagValueType::Bool, true, flags->GetObject()));
    EXPECT_TRUE(log.Contains("フラグキー Code の型が合わないよ [EscGame]"));
    // None accepts a key of whatever type, so just its presence in the table is tested.
    EXPECT_TRUE(flags->ValidateKey("Code", FlagValueType::None, true, nullptr));
    EXPECT_TRUE(flags->ValidateKey("Code", FlagValueType::String, true, nullptr));

    FlagID boolRef("", FlagIDType::BN, "Key");
    boolRef.SetMain(flags);
    // The filter keeps GetKey1 and leaves out OpenDoor. Code is absent even after the reset,
    // because it is a text and the ID asks for booleans.
    EXPECT_EQ(boolRef.GetFlagIDs(), std::vector<std::string>{"GetKey1"});
    boolRef.ResetFilter("");
    EXPECT_EQ(boolRef.GetFlagIDs(), (std::vector<std::string>{"GetKey1", "OpenDoor"}));

    struct Case {
        FlagID id;
        bool hasID, matchType;
    };
    // No case calls SetMain, so each check goes through the store in the loaded scene. Code with a
    // boolean type has an ID but no match, while LiveOnly is the reverse.
    const Case kCases[] = {
        {FlagID("Code", FlagIDType::SR), true, true},
        {FlagID("Code", FlagIDType::BR), true, false},
        {FlagID("LiveOnly", FlagIDType::BR), false, true},  // not in the table: type not judged
        {FlagID("Nothing", FlagIDType::X), true, true},
        {FlagID("", FlagIDType::SR), true, true},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.id.HasID(), c.hasID) << c.id.GetID();
        EXPECT_EQ(c.id.MatchType(), c.matchType) << c.id.GetID();
    }
}

}  // namespace
