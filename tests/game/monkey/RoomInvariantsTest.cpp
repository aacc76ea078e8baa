/*
 * Builds a small room by hand and checks which states the room invariants accept. The fixture
 * wires views, items and touch under one root, then starts the room, and each test disturbs it
 * through the room's own calls or behind its back. The check takes the engine and a flag saying
 * whether the sequences have ended, and returns an empty text when the room holds or a description
 * of what is wrong. Inventory rules are tested apart, on lists and amounts passed in directly,
 * because the item store would not produce the bad combinations.
 */
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameToucher.h"
#include "core/main/UnitGetter.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewScreenUI.h"
#include "core/views/ViewUnit.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "testkit/game/RoomInvariants.h"

using namespace EG;
using Platform::SceneObject;
using Quince::RoomInvariants;

namespace {

// A room with two views, one item and a touch switch over a hit tester and a group.
class RoomInvariantsTest : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    // Everything is attached and wired before Init at the end, so the room starts with its views,
    // items and touch targets in place.
    RoomInvariantsTest() {
        SceneObject* root = NewScene("Room1Scene")->CreateRoot("EscGame");
        main = root->AddComponent<EscGameMain>();
        root->AddComponent<CoreTest::RecordingAudio>();
        CoreTest::FillDefaults(*root->AddComponent<ContentDefaultFlag>());
        main->flagMain = root->AddComponent<FlagMain>();
        toucher = root->AddComponent<GameToucher>();
        tester = root->AddComponent<Platform::HitTester>();
        group = root->AddComponent<Platform::Group>();
        // The toucher switches both targets. They are kept as members so that a test can put one
        // of them back alone.
        toucher->targetGraphicHitTesters = {tester};
        toucher->targetUIGroups = {group};

        SceneObject* views = root->CreateChild("Views");
        main->viewMain = views->AddComponent<ViewMain>();
        views->AddComponent<UnitGetter>()->unitRoot = views->CreateChild("Units");
        views->AddComponent<ViewScreenUI>();
        main->viewMain->defaultView.SetID("Main");
        // Objects carry the V__ prefix but are looked up without it: V__Door is found as "Door",
        // while a failure about a stray view prints the object's full name.
        for (const char* id : {"Main", "Door"})
            main->viewMain->GetUnitRoot()->CreateChild(std::string("V__") + id)->AddComponent<ViewUnit>();

        SceneObject* items = root->CreateChild("Items");
        main->itemMain = items->AddComponent<ItemMain>();
        items->AddComponent<UnitGetter>()->unitRoot = items->CreateChild("Units");
        items->AddComponent<DefaultItemListUI>();
        for (const char* id : {"Key", "Note"})
            main->itemMain->GetUnitRoot()->CreateChild(std::string("I__") + id)->AddComponent<ItemUnit>();
        main->Init();
    }

    // Takes the id without its prefix and does not test the result, so it must name one of the
    // views built above.
    SceneObject* View(const std::string& id) { return main->viewMain->GetUnit(id)->GetObject(); }
    ItemUnit* Item(const std::string& id) { return main->itemMain->GetUnit(id); }

    // Plain pointers to components that sit on the scene's objects; the fixture never deletes
    // them.
    EscGameMain* main = nullptr;
    GameToucher* toucher = nullptr;
    Platform::HitTester* tester = nullptr;
    Platform::Group* group = nullptr;
};

TEST_F(RoomInvariantsTest, AStartedRoomHolds) {
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
    // Two are obtained so that discarding two below empties the entry while Key is still selected.
    main->itemMain->ObtainSilent("Key", 2);
    main->itemMain->Select("Key");
    main->viewMain->MoveViewTo("Door");
    // No frame runs after the move, yet the strict check must hold: with this view screen the old
    // view is already off.
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
    main->itemMain->Discard("Key", 2);  // the selection goes with the item
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
}

TEST_F(RoomInvariantsTest, AHiddenCurrentViewIsWrongAlways) {
    // Switches the object off without telling the view main, which still counts Main as current.
    // The lenient check must report it too, since the current view has to be active even during a
    // sequence.
    View("Main")->SetActive(false);
    EXPECT_NE(RoomInvariants::Check(engine, false).find("the current view Main is not active"), std::string::npos);
}

TEST_F(RoomInvariantsTest, ASecondShownViewIsWrongOnlyOnceTheSequencesEnd) {
    View("Door")->SetActive(true);  // as in the middle of a slide
    EXPECT_EQ(RoomInvariants::Check(engine, false), "");
    // The room is the same as one line before; only the flag differs.
    EXPECT_NE(RoomInvariants::Check(engine, true).find("view V__Door is active besides the current view Main"),
              std::string::npos);
}

TEST_F(RoomInvariantsTest, BlockedTouchIsWrongOnlyOnceTheSequencesEnd) {
    toucher->DisableTouch(false);
    // Blocked touch is normal while a sequence runs, so only the strict check may object.
    EXPECT_EQ(RoomInvariants::Check(engine, false), "");
    EXPECT_NE(RoomInvariants::Check(engine, true).find("room touch left blocked"), std::string::npos);
    tester->SetOn(true);  // the group alone still lets hits pass
    EXPECT_NE(RoomInvariants::Check(engine, true).find("lets hits pass"), std::string::npos);
    // Has to restore the group as well, because only the tester was put back by hand.
    toucher->EnableTouch();
    EXPECT_EQ(RoomInvariants::Check(engine, true), "");
}

// Inventories the item store never makes itself: the list and the amounts disagree,
// or the selection names an item not held.
TEST_F(RoomInvariantsTest, AnInventoryWhoseListAndAmountsDisagreeIsWrong) {
    // Units of the started room are used so that the messages can name them by id.
    ItemUnit* key = Item("Key");
    ItemUnit* note = Item("Note");
    struct Case {
        std::vector<ItemUnit*> list;
        std::vector<std::pair<ItemUnit*, int32_t>> amounts;
        std::string selected;
        const char* wrong;  // empty: holds
    };
    // The size mismatches are the simple cases; the others have equal sizes to get past that
    // comparison. Key twice against amounts for Key and Note is 2 against 2, so only the duplicate
    // rule can catch it. Likewise Key listed with an amount for Note is 1 against 1, and an amount
    // of 0 still counts as an entry.
    const Case kCases[] = {
        {{key}, {{key, 1}}, "Key", ""},
        {{key, note}, {{key, 2}, {note, 1}}, "", ""},
        {{key}, {}, "", "the inventory lists 1 items but holds amounts of 0"},
        {{}, {{key, 1}}, "", "the inventory lists 0 items but holds amounts of 1"},
        {{key}, {{note, 1}}, "", "the inventory lists Key without an amount"},
        {{key}, {{key, 0}}, "", "the inventory holds 0 of Key"},
        {{key, key}, {{key, 1}, {note, 1}}, "", "the inventory lists Key twice"},
        {{key}, {{key, 1}}, "Note", "the selected item Note is not held"},
        {{}, {}, "Key", "the selected item Key is not held"},
    };
    for (const Case& c : kCases) {
        ItemUnitAmounts amounts;
        for (const auto& [unit, amount] : c.amounts) amounts.Add(unit, amount);
        const std::string wrong = RoomInvariants::CheckInventory(c.list, amounts, c.selected);
        // Holding cases need an exact comparison: searching for an empty text succeeds in any
        // string, so a wrongly reported problem would go unnoticed.
        if (std::string(c.wrong).empty())
            EXPECT_EQ(wrong, "") << c.selected;
        else
            EXPECT_NE(wrong.find(c.wrong), std::string::npos) << "expected '" << c.wrong << "', found '" << wrong << "'";
    }
}

}  // namespace
