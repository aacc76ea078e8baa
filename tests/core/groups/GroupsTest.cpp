/*
 * Checks the setting lists that gimmicks use: flag comparisons, random flag values, item amounts
 * and item uses. A list is filled as plain data, bound to the flag or item store with SetMain, and
 * then read or applied; binding has to come before any call that needs the store. The fixture
 * starts with two A and one B in the inventory, and the expected amounts are counted from there.
 */
#include <gtest/gtest.h>

#include "core/flags/FlagMain.h"
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/FlagRandomListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/groups/ItemUseListGroup.h"
#include "core/items/ItemRoom.h"
#include "platform/log/Log.h"

using namespace EG;

namespace {

// An inventory room with a flag store holding a few flags of each kind.
class GroupsTest : public ::testing::Test, public CoreTest::ItemRoom {
protected:
    void SetUp() override {
        Build(false, {{"A", 2}, {"B", 1}});
        Platform::SceneObject* root = main->GetObject();
        auto* table = root->AddComponent<ContentDefaultFlag>();
        // Abc and Abc2 hold the same text under different keys, for comparing flag with flag. Kana
        // has three letters but nine bytes in UTF-8, which tells a length in letters from one in
        // bytes.
        table->flags = {{"On", FlagValueKind::Bool, "true"},   {"Off", FlagValueKind::Bool, "false"},
                        {"Abc", FlagValueKind::Text, "abc"},   {"Abc2", FlagValueKind::Text, "abc"},
                        {"Empty", FlagValueKind::Text, ""},    {"Kana", FlagValueKind::Text, "あいう"},
                        {"Xyz", FlagValueKind::Text, "xyz"}};
        // The flag table and store are added after Build, which creates the root, and before Init,
        // so that start-up finds them.
        flags = root->AddComponent<FlagMain>();
        main->flagMain = flags;
        Init();
    }

    static FlagID B(const char* key) { return FlagID(key, FlagIDType::BR); }
    static FlagID S(const char* key) { return FlagID(key, FlagIDType::SR); }

    FlagMain* flags = nullptr;
};

TEST_F(GroupsTest, FlagEqualGroupComparesByType) {
    struct Case {
        const char* name;
        FlagEqualGroup group;
        bool expected;
    };
    // Starts from a default group and lets the lambda fill in only the fields that the case is
    // about.
    auto make = [](FlagInputType type, auto fill) {
        FlagEqualGroup g;
        g.type = type;
        fill(g);
        return g;
    };
    // LengthS compares the number of letters with a number written as text. The text must be a
    // number as a whole: "3x" is not read as 3, so that case is false although Abc has three
    // letters.
    const Case kCases[] = {
        {"ValB true", make(FlagInputType::ValB, [](auto& g) { g.valueBoolL = B("On"), g.valueBoolR = true; }), true},
        {"ValB false", make(FlagInputType::ValB, [](auto& g) { g.valueBoolL = B("Off"), g.valueBoolR = true; }), false},
        {"FlagB", make(FlagInputType::FlagB, [](auto& g) { g.flagBoolL = B("On"), g.flagBoolR = B("Off"); }), false},
        {"ValS", make(FlagInputType::ValS, [](auto& g) { g.valueStringL = S("Abc"), g.valueStringR = "abc"; }), true},
        {"ValS case", make(FlagInputType::ValS, [](auto& g) { g.valueStringL = S("Abc"), g.valueStringR = "ABC"; }), false},
        {"FlagS", make(FlagInputType::FlagS, [](auto& g) { g.flagStringL = S("Abc"), g.flagStringR = S("Abc2"); }), true},
        {"LengthS 3", make(FlagInputType::LengthS, [](auto& g) { g.lengthStringL = S("Abc"), g.lengthStringR = "3"; }), true},
        {"LengthS 0", make(FlagInputType::LengthS, [](auto& g) { g.lengthStringL = S("Empty"), g.lengthStringR = "0"; }), true},
        {"LengthS letters", make(FlagInputType::LengthS, [](auto& g) { g.lengthStringL = S("Kana"), g.lengthStringR = "3"; }), true},
        {"LengthS not a number", make(FlagInputType::LengthS, [](auto& g) { g.lengthStringL = S("Abc"), g.lengthStringR = "3x"; }), false},
        // The L side of another type is not read: ValB uses valueBoolL only.
        {"unused sides", make(FlagInputType::ValB, [](auto& g) { g.valueBoolL = B("Off"), g.flagBoolL = B("On"); }), true},
    };
    for (const Case& c : kCases) {
        // The table is const, so each case binds a copy of its group to the store.
        FlagEqualGroup group = c.group;
        group.SetMain(flags);
        EXPECT_EQ(group.Read(), c.expected) << c.name;
    }
}

TEST_F(GroupsTest, FlagEqualListGroupWritesAndReads) {
    FlagEqualListGroup empty;
    // With no entries nothing can fail, so ReadAll is true, and nothing can hold, so
    // ReadAtLeastOne is false. Neither call needs SetMain on an empty list.
    EXPECT_TRUE(empty.ReadAll());
    EXPECT_FALSE(empty.ReadAtLeastOne());
    int writes = 0;
    flags->SetPostWriteFlagAction([&] { ++writes; });
    empty.WriteAll();
    EXPECT_EQ(writes, 0);

    FlagEqualListGroup list;
    list.groups.resize(3);
    list.groups[0].valueBoolL = B("Off");
    list.groups[0].valueBoolR = true;
    list.groups[1].type = FlagInputType::FlagS;
    list.groups[1].flagStringL = S("Abc");
    list.groups[1].flagStringR = S("Xyz");
    list.groups[2].type = FlagInputType::LengthS;  // writes nothing
    list.groups[2].lengthStringL = S("Abc");
    list.groups[2].lengthStringR = "3";
    list.SetMain(flags);
    // Before writing, Off is false against true and "abc" differs from "xyz", while the length of
    // Abc is 3. One of three holds, so only ReadAtLeastOne is true.
    EXPECT_FALSE(list.ReadAll());
    EXPECT_TRUE(list.ReadAtLeastOne());
    // Writing makes the left flag equal to the right side: Off becomes true and Abc becomes "xyz".
    // The length entry has no value to store, which leaves two writes.
    list.WriteAll();
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(flags->Read("Off"));
    EXPECT_EQ(flags->Read<std::string>("Abc"), "xyz");
    // The length entry still holds because "xyz" has three letters too. A replacement of another
    // length would make this false.
    EXPECT_TRUE(list.ReadAll());  // every written comparison now holds
    std::vector<std::string> ids;
    for (const FlagID& id : list.GetIDsList()) ids.push_back(id.GetID());
    // Only left-side IDs are listed, in list order and with repeats kept: Abc appears twice, and
    // Xyz on the right side not at all.
    EXPECT_EQ(ids, (std::vector<std::string>{"Off", "Abc", "Abc"}));
}

TEST_F(GroupsTest, RandomFlagsStayInTheirRange) {
    FlagRandomListGroup randoms;
    randoms.groups.resize(2);
    randoms.groups[0].flag = S("Abc");  // defaults 0..1: always "0"
    randoms.groups[1].flag = S("Xyz");
    randoms.groups[1].minNum = 5;
    // The upper bound is left out, so 5 and 8 give 5, 6 or 7.
    randoms.groups[1].maxNum = 8;
    randoms.SetMain(flags);
    // A single draw could land in the range by chance, so the draw is repeated.
    for (int i = 0; i < 20; ++i) {
        randoms.SetRandomValue();
        EXPECT_EQ(flags->Read<std::string>("Abc"), "0");
        // The number is stored as text. std::stoi throws if it cannot read one, which fails the
        // test.
        int value = std::stoi(flags->Read<std::string>("Xyz"));
        EXPECT_GE(value, 5);
        EXPECT_LT(value, 8);
    }
}

TEST_F(GroupsTest, ObtainAllPlaysOneSoundAndDiscardAll) {
    ItemAmountListGroup give;
    give.groups = {{"B", 1}, {"C", 2}, {"D", 1}};
    give.SetMain(store);
    give.ObtainAll();
    // Three entries are given, but the obtain sound is played once for the whole list.
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/obtain.wav"});
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(store->GetItemAmount("B"), 2);

    // With this set the items are added again without a sound. The amounts are now B 3, C 4 and D
    // 2.
    give.SetObtainAgain(true);
    give.ObtainAll();
    EXPECT_EQ(audio->played.size(), 1u);
    // The first discard leaves B 2, C 2 and D 1, so all are still held. The second leaves B 1 and
    // nothing of C and D, which then drop out of the inventory.
    give.DiscardAll();
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "B", "C", "D"}));
    give.DiscardAll();
    EXPECT_EQ(Held(), (std::vector<std::string>{"A", "B"}));

    ItemAmountListGroup twice;
    // Repeated IDs are added up: A appears with 1 and 3, so the dictionary has two keys and A maps
    // to 4.
    twice.groups = {{"A", 1}, {"B", 2}, {"A", 3}};
    Ember::ItemDictionary dictionary = twice.GetDictionary();
    EXPECT_EQ(dictionary.Count(), 2);
    EXPECT_EQ(*dictionary.Find("A"), 4);
}

TEST_F(GroupsTest, ItemUseListGroupVisitsEveryEntry) {
    ItemUseListGroup none;
    // An empty list asks for no item, so it counts as matched even with nothing selected and no
    // store bound.
    EXPECT_TRUE(none.SelectIsMatchAndUse());

    ItemUseListGroup uses;
    // The matching entry that discards stands last, behind a match that uses nothing up and an
    // entry for another item. It is reached only if the loop stops at neither of them.
    uses.groups.resize(3);
    uses.groups[0].itemID.SetID("A");  // None: stays selected
    uses.groups[1].itemID.SetID("B");
    uses.groups[1].postUseAction = UseItemType::Discard;
    uses.groups[2].itemID.SetID("A");  // after a non-matching entry
    uses.groups[2].postUseAction = UseItemType::Discard;
    uses.groups[2].amount = 2;
    uses.SetMain(store);
    EXPECT_FALSE(uses.SelectIsMatchAndUse());  // nothing selected

    store->Select("A");
    EXPECT_TRUE(uses.SelectIsMatchAndUse());
    EXPECT_EQ(store->GetItemAmount("A"), 0);  // 2 of 2: it leaves and the selection is cleared
    EXPECT_EQ(store->GetSelectItemId(), "");
    // The entry for B also asks for a discard, but B was not selected, so its amount must not
    // change.
    EXPECT_EQ(store->GetItemAmount("B"), 1);

    ItemUseListGroup deselect;
    deselect.groups.resize(1);
    deselect.groups[0].itemID.SetID("B");
    // Deselect clears the selection but uses nothing up, so B stays at 1.
    deselect.groups[0].postUseAction = UseItemType::Deselect;
    deselect.SetMain(store);
    store->Select("B");
    EXPECT_TRUE(deselect.SelectIsMatchAndUse());
    EXPECT_EQ(store->GetSelectItemId(), "");
    EXPECT_EQ(store->GetItemAmount("B"), 1);
}

}  // namespace
