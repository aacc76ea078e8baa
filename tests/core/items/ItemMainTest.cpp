/*
 * Exercises the item store together with its save file: obtaining, discarding, selecting, and
 * starting a new or continued game. Tests call Build with a switch for the detail view and the
 * starting items, then Init, and only then drive the store. Results are read from the store's
 * amounts, the journal of list and sync calls, the recorded sounds and the record in slot 1. The
 * journal is global, so a test clears it before a step whose entries it wants to see alone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/save/ItemData.h"
#include "app/save/JsonSaveModel.h"
#include "app/touch/PointerButton.h"
#include "core/items/ItemRoom.h"
#include "platform/log/Log.h"

using namespace EG;
using CoreTest::g_itemJournal;

namespace {

// Reads the slot back through a model of its own, so it sees what was written and not the store's
// memory. The stored order is kept because tests compare it. A missing record and an empty one
// both give an empty list.
std::vector<std::pair<std::string, int32_t>> SavedItems(Platform::DataStore& store, int slot) {
    std::vector<std::pair<std::string, int32_t>> entries;
    auto record = Ember::JsonSaveModel(store).Load<Ember::ItemData>(slot);
    if (record && record->data)
        for (const auto& [id, amount] : *record->data) entries.emplace_back(id, amount);
    return entries;
}

using Items = std::vector<std::pair<std::string, int32_t>>;

class ItemMainTest : public ::testing::Test, public CoreTest::ItemRoom {};

TEST_F(ItemMainTest, NewGameSavesTheStartingItemsAndShowsOnlyThem) {
    Build(false);
    Init();
    // Loaded directly instead of through SavedItems, because the point is that a record exists
    // even with nothing in it.
    auto record = data.Saves().Load<Ember::ItemData>(1);
    ASSERT_TRUE(record && record->data);
    EXPECT_EQ(record->data->Count(), 0);
    EXPECT_FALSE(store->GetUnit("A")->GetObject()->ActiveSelf());

    // C is listed before A to show that the given order is kept and not sorted.
    Build(false, {{"C", 2}, {"A", 1}});
    Init();
    EXPECT_EQ(SavedItems(data.Store(), 1), (Items{{"C", 2}, {"A", 1}}));
    EXPECT_EQ(Held(), (std::vector<std::string>{"C", "A"}));
    EXPECT_TRUE(store->GetUnit("C")->GetObject()->ActiveSelf());
    EXPECT_FALSE(store->GetUnit("B")->GetObject()->ActiveSelf());
}

TEST_F(ItemMainTest, ObtainTellsTheListAndSyncsOnlyNewItems) {
    Build(false);
    Init();
    store->Obtain("A", 3, false, true);
    // The first piece makes the item appear, and the increase reports only the rest: 3 - 1 = 2.
    EXPECT_EQ(g_itemJournal, (std::vector<std::string>{"sync I__A", "show A", "increase A 2 again"}));
    g_itemJournal.clear();
    store->Obtain("A", 1, false, true);
    // An item already held is neither synced nor shown again, and the increase is the full amount,
    // giving 3 + 1 = 4.
    EXPECT_EQ(g_itemJournal, (std::vector<std::string>{"increase A 1"}));
    EXPECT_EQ(store->GetItemAmount("A"), 4);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/obtain.wav", "sounds/obtain.wav"}));

    g_itemJournal.clear();
    store->ObtainAgain("B", 1);
    store->ObtainSilent("C", 1);
    EXPECT_EQ(audio->played.size(), 2u);  // neither plays the obtain sound
    // A single new piece still reports an increase, of 1 - 1 = 0.
    EXPECT_EQ(g_itemJournal, (std::vector<std::string>{"sync I__B", "show B again", "increase B 0 again", "sync I__C",
                                                       "show C", "increase C 0 again"}));
    EXPECT_EQ(SavedItems(data.Store(), 1), (Items{{"A", 4}, {"B", 1}, {"C", 1}}));
    EXPECT_EQ(store->GetItemAmount("D"), 0);
}

TEST_F(ItemMainTest, DiscardShrinksOrRemovesAndRefusesNonsense) {
    Build(false, {{"A", 5}, {"B", 3}});
    Init();
    store->Select("A");
    // Two of five leave, so the item stays held and the selection survives.
    store->Discard("A", 2);
    EXPECT_EQ(store->GetItemAmount("A"), 3);
    EXPECT_EQ(store->GetSelectItemId(), "A");
    EXPECT_EQ(g_itemJournal.back(), "decrease A 2");

    store->Discard("B", 3);  // another item leaves: the selection is cleared all the same
    EXPECT_EQ(store->GetSelectItemId(), "");
    EXPECT_FALSE(Marked("A"));
    EXPECT_EQ(g_itemJournal.back(), "hide B");
    EXPECT_EQ(Held(), std::vector<std::string>{"A"});

    store->Discard("A", 9);  // more than held: the item leaves, nothing goes negative
    EXPECT_EQ(store->GetItemAmount("A"), 0);
    EXPECT_EQ(g_itemJournal.back(), "hide A");
    EXPECT_EQ(SavedItems(data.Store(), 1), Items{});

    store->Obtain("C", 1, false, false);
    // With the file deleted, any save would bring it back. Its absence after the three calls below
    // proves that none of them wrote.
    std::filesystem::remove(data.Slot(1) + "/ItemData.json");
    g_itemJournal.clear();
    Platform::LogCapture log;
    store->Discard("D", 1);   // not held
    store->Discard("C", 0);   // refused
    store->Obtain("C", -2, false, true);  // refused
    EXPECT_TRUE(g_itemJournal.empty());
    EXPECT_FALSE(std::filesystem::exists(data.Slot(1) + "/ItemData.json"));
    EXPECT_EQ(store->GetItemAmount("C"), 1);
    EXPECT_EQ(log.Count("ItemMain > "), 2);
}

TEST_F(ItemMainTest, AnItemObtainedAfterARemovalTakesItsPlaceInTheSaveAndOnContinue) {
    Build(false, {{"A", 1}, {"B", 1}, {"C", 1}});
    Init();
    // Removing B frees the second place in the save, and D fills it. The running list appends D at
    // the end instead, so the two orders differ until the game is continued.
    store->Discard("B", 1);
    store->Obtain("D", 2, false, true);
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(SavedItems(data.Store(), 1), (Items{{"A", 1}, {"D", 2}, {"C", 1}}));
    store->Select("D");

    // Must be set before Init, which now reads slot 1 instead of starting afresh. The list then
    // follows the saved order, and the selection of D is not restored.
    GameDefaults::Set(true, 1);
    Build(false);
    Init();
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "D", "C"}));
    EXPECT_EQ(store->GetItemAmount("D"), 2);
    EXPECT_EQ(store->GetSelectItemId(), "");
    EXPECT_TRUE(store->GetUnit("D")->GetObject()->ActiveSelf());
}

TEST_F(ItemMainTest, ContinueWithoutAUsableRecordOrWithStaleItems) {
    GameDefaults::Set(true, 1);
    {
        // The block ends this capture before the second half starts its own, so the two counts
        // stay apart.
        Platform::LogCapture log;
        Build(false, {{"B", 1}});
        Init();
        // With nothing usable to continue from, the starting items are used and saved, and one
        // entry is logged.
        EXPECT_EQ(Held(), std::vector<std::string>{"B"});
        EXPECT_EQ(SavedItems(data.Store(), 1), (Items{{"B", 1}}));
        EXPECT_EQ(log.Count("ItemMain > "), 1);
    }
    Ember::ItemData stale(1);
    // The data part starts out empty and has to be created before entries can be added.
    stale.data.emplace();
    stale.data->Add("Gone", 1);
    // Held with an amount of zero, this entry is dropped just like the unknown Gone. Each of the
    // two is logged, and only C is left.
    stale.data->Add("A", 0);
    stale.data->Add("C", 2);
    ASSERT_TRUE(stale.Save(data.Store()));
    Platform::LogCapture log;
    Build(false);
    Init();
    EXPECT_EQ(Held(), std::vector<std::string>{"C"});
    EXPECT_EQ(log.Count("ItemMain > 保存されたアイテム"), 2);
}

TEST_F(ItemMainTest, TapsSelectSwitchAndToggleTheDetail) {
    Build(true, {{"A", 1}, {"B", 1}});
    Init();
    auto tap = [&](const char* id) {
        // Clicks the unit's own button, so the path from the tap to the store's selection is
        // covered too.
        store->GetUnit(id)->GetComponent<Ember::PointerButton>()->OnPointerClick({});
    };
    tap("A");
    tap("B");
    EXPECT_EQ(store->GetSelectItemId(), "B");
    EXPECT_FALSE(Marked("A"));
    EXPECT_TRUE(Marked("B"));
    // Switching from A to B plays one select sound per tap and none for the deselected A.
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/select.wav", "sounds/select.wav"}));

    tap("B");  // the selected item again: its detail opens, the selection stays
    EXPECT_TRUE(detail->IsOn());
    EXPECT_EQ(detail->GetNowID(), "B");
    EXPECT_EQ(store->GetSelectItemId(), "B");
    tap("B");
    EXPECT_FALSE(detail->IsOn());
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/select.wav", "sounds/select.wav", "sounds/open.wav",
                                                       "sounds/close.wav"}));
}

TEST_F(ItemMainTest, WithoutADetailTheSecondTapDeselects) {
    Build(false, {{"A", 1}});
    Init();
    store->Select("A");
    EXPECT_TRUE(Marked("A"));
    store->Select("A");
    EXPECT_EQ(store->GetSelectItemId(), "");
    EXPECT_FALSE(Marked("A"));
    // Selecting and deselecting each play a sound.
    EXPECT_EQ(audio->played.size(), 2u);
    store->Select("C");  // not held: refused
    EXPECT_EQ(store->GetSelectItemId(), "");
}

}  // namespace
