// Records that could not be written wait in memory and reach the disk once writing
// works: with the next save that succeeds, or when the game asks to try again.
#include <gtest/gtest.h>

#include "app/save/FlagData.h"
#include "app/save/ItemData.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/ViewData.h"
#include "platform/audio/headless/SilentAudio.h"
#include "platform/log/Log.h"
#include "platform/program/Session.h"
#include "testkit/platform/FaultyFileSystem.h"
#include "testkit/platform/ScenarioRunner.h"
#include "tests/app/save/SaveTestSupport.h"

namespace {

using namespace Ember;

class UnsavedRecordsTest : public ::testing::Test {
protected:
    std::string Step(int slot) {
        auto flags = saves_.Load<FlagData>(slot);
        if (!flags) return "none";
        const FlagValue* step = flags->data->Find("Step");
        return step ? std::get<std::string>(*step) : "no Step";
    }

    void SetUp() override { Platform::Log::SetQuiet(true); }
    void TearDown() override {
        folder_.Store().Install(nullptr);
        Platform::Log::SetQuiet(false);
    }
    void FullDisk() {
        disk_.FailWritesAfter(0);
        folder_.Store().Install(&disk_);
    }
    void DiskOk() { disk_.Heal(); }

    SaveTest::TempDataFolder folder_;
    JsonSaveModel saves_ = folder_.Saves();
    Platform::FaultyFileSystem disk_{folder_.Store().Installed()};
};

TEST_F(UnsavedRecordsTest, TheLatestTextOfEachRecordIsWrittenByTheNextSaveThatSucceeds) {
    ASSERT_TRUE(saves_.CreateSlot(1));
    ASSERT_TRUE(saves_.CreateSlot(3));
    FlagData flags(1), flags3(3);
    flags.data->Add("Step", std::string("1"));
    ASSERT_TRUE(flags.Save(folder_.Store()));
    EXPECT_FALSE(saves_.HasUnsavedRecords());

    FullDisk();
    flags.data->Set("Step", std::string("2"));
    EXPECT_FALSE(flags.Save(folder_.Store()));
    flags.data->Set("Step", std::string("3"));
    EXPECT_FALSE(flags.Save(folder_.Store()));
    flags3.data = flags.data;
    EXPECT_FALSE(flags3.Save(folder_.Store()));
    EXPECT_TRUE(saves_.HasUnsavedRecords());
    EXPECT_FALSE(saves_.RetryUnsavedRecords());
    EXPECT_EQ(Step(1), "1");
    EXPECT_EQ(Step(3), "none");

    DiskOk();
    ViewData view(1);
    view.data = {"Main", ""};
    ASSERT_TRUE(view.Save(folder_.Store()));
    EXPECT_FALSE(saves_.HasUnsavedRecords());
    EXPECT_EQ(Step(1), "3");
    EXPECT_EQ(Step(3), "3");
}

TEST_F(UnsavedRecordsTest, ASlotFolderThatCouldNotBeMadeIsMadeWhenWritingWorks) {
    FullDisk();
    EXPECT_FALSE(saves_.CreateSlot(1));
    ItemData items(1);
    items.data.emplace().Add("Key1", 1);
    EXPECT_FALSE(items.Save(folder_.Store()));
    EXPECT_FALSE(saves_.HasSlot(1));
    EXPECT_TRUE(saves_.HasUnsavedRecords());

    DiskOk();
    EXPECT_TRUE(saves_.RetryUnsavedRecords());
    auto read = saves_.Load<ItemData>(1);
    ASSERT_TRUE(read && read->data);
    EXPECT_EQ(*read->data->Find("Key1"), 1);
}

TEST_F(UnsavedRecordsTest, ADeletedSlotIsNotWrittenAgain) {
    ASSERT_TRUE(saves_.CreateSlot(2));
    FullDisk();
    FlagData flags(2);
    EXPECT_FALSE(flags.Save(folder_.Store()));
    DiskOk();
    ASSERT_TRUE(saves_.DeleteSlot(2));
    EXPECT_FALSE(saves_.HasUnsavedRecords());
    EXPECT_TRUE(saves_.RetryUnsavedRecords());
    EXPECT_FALSE(saves_.HasSlot(2));
}

TEST_F(UnsavedRecordsTest, ASaveIntoASlotNobodyMadeIsAnErrorNotAWait) {
    FlagData flags(7);
    EXPECT_FALSE(flags.Save(folder_.Store()));
    EXPECT_FALSE(saves_.HasUnsavedRecords());
}

// Each data store remembers its own waiting records: a record that waits in one is
// neither reported nor written by another on a different folder.
TEST_F(UnsavedRecordsTest, TwoStoresKeepWhatWaitsApart) {
    SaveTest::TempDataFolder other;
    ASSERT_TRUE(saves_.CreateSlot(1));
    ASSERT_TRUE(other.Saves().CreateSlot(1));
    FullDisk();
    FlagData flags(1);
    flags.data->Add("Step", std::string("1"));
    EXPECT_FALSE(flags.Save(folder_.Store()));
    EXPECT_TRUE(saves_.HasUnsavedRecords());
    EXPECT_FALSE(other.Saves().HasUnsavedRecords());

    DiskOk();
    EXPECT_TRUE(other.Saves().RetryUnsavedRecords());
    EXPECT_EQ(other.Saves().Load<FlagData>(1), nullptr) << "the other store wrote this store's record";
    EXPECT_TRUE(saves_.HasUnsavedRecords());
    EXPECT_TRUE(saves_.RetryUnsavedRecords());
    EXPECT_EQ(Step(1), "1");
}

// The session keeps one data store for all the engines it starts: a record that could
// not be written before a restart (a player who quits on a full disk and comes back
// within the same run of the program) still waits in the next engine, which writes it
// once the disk has room; the full disk itself lasts across the restart.
TEST(UnsavedRecordsAcrossARestart, TheNextEngineOfTheSessionWritesWhatWaits) {
    Platform::Log::SetQuiet(true);
    SaveTest::TempDataFolder folder;
    Platform::SessionSettings settings;
    settings.dataDir = folder.Path();
    Platform::Session session(settings, [] { return std::make_unique<Platform::SilentAudio>(); });
    Platform::ScenarioRunner runner(session);
    ASSERT_EQ(runner.RunText("start FlowFirstScene\n"), 0);
    Platform::DataStore& first = runner.GetEngine()->Files();
    EXPECT_EQ(&first, &session.Files());
    ASSERT_TRUE(JsonSaveModel(first).CreateSlot(1));
    ASSERT_EQ(runner.RunText("disk full\n"), 0);
    FlagData flags(1);
    flags.data->Add("Step", std::string("before the restart"));
    EXPECT_FALSE(flags.Save(first));

    ASSERT_EQ(runner.RunText("restart FlowFirstScene\n"), 0);
    Platform::DataStore& second = runner.GetEngine()->Files();
    EXPECT_EQ(&second, &first);
    JsonSaveModel saves(second);
    EXPECT_TRUE(saves.HasUnsavedRecords());
    EXPECT_FALSE(saves.RetryUnsavedRecords()) << "the disk is still full after the restart";
    ASSERT_EQ(runner.RunText("disk ok\n"), 0);
    EXPECT_TRUE(saves.RetryUnsavedRecords());
    EXPECT_FALSE(saves.HasUnsavedRecords());
    auto read = folder.Saves().Load<FlagData>(1);
    ASSERT_TRUE(read && read->data);
    EXPECT_EQ(std::get<std::string>(*read->data->Find("Step")), "before the restart");
    Platform::Log::SetQuiet(false);
}

}  // namespace
