// The gimmicks on the way out: the hole between the rooms, the first-time notice,
// the lamp, the exit door of room 2, and the sign board that opens the fence.
#include <gtest/gtest.h>

#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/PopMovieGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "game/gimmicks/ConnectionHoleGimmick.h"
#include "game/gimmicks/ExitDoor2Gimmick.h"
#include "game/gimmicks/FenceGimmick.h"
#include "game/gimmicks/OwnGimmickRoom.h"
#include "game/gimmicks/RoomLampGimmick.h"
#include "game/gimmicks/SignBoardGimmick.h"
#include "game/gimmicks/UpdateInfoMessageGimmick.h"
#include "game/player/InfoMessage.h"
#include "game/screens/ExMessageUI.h"

using namespace OwnGimmickTest;
using GimmickTest::g_journal;
using GimmickTest::Text;

namespace {

// Placed in a view, it counts how often that view is synchronised, which shows whether a gimmick
// asked for a sync.
struct SyncCounter : EG::BaseExtraGimmick {
    void Sync() override { ++syncs; }
    int syncs = 0;
};

// Builds a notice with the three child objects its fields point to. The objects belong to the
// scene under parent; the returned pointer is only for looking at them.
Quince::InfoMessage* Notice(Platform::SceneObject* parent) {
    Platform::SceneObject* object = parent->CreateChild("Info");
    auto* notice = object->AddComponent<Quince::InfoMessage>();
    notice->message = object->CreateChild("Message");
    notice->ring1 = object->CreateChild("Ring1");
    notice->ring2 = object->CreateChild("Ring2");
    return notice;
}

class HoleTest : public ::testing::Test, public OwnGimmickRoom {
protected:
    // The hole seen from each side: Desk is room 1's side, Door the other room's side.
    // Both places run on the same flags, as the two rooms' holes do through the shared
    // flags; each takes the coin only, and the hole's gimmick answers every refusal.
    Quince::ConnectionHoleGimmick* Side(const std::string& view, const std::string& player) {
        auto* place = Add<EG::AttachItemGimmick>(view, "AI__Hole");
        // The place and its RemoveGimmick use the same flag, and so do both sides. That is how a
        // coin put in at Desk can be taken out at Door.
        place->attachFlag.SetID("AttachItemConnectionHole");
        EG::ItemUseGroup use;
        use.itemID.SetID("Coin");
        use.postUseAction = EG::UseItemType::Discard;
        place->usableItems.groups.push_back(use);
        // TakeOut finds this child by the name RM__Coin, so the two names have to change together.
        auto* remove = place->GetObject()->CreateChild("RM__Coin")->AddComponent<EG::RemoveGimmick>();
        remove->attachFlag.SetID("AttachItemConnectionHole");
        remove->obtainItem = true;
        remove->itemObtainGroup.itemID.SetID("Coin");
        auto* hole = Add<Quince::ConnectionHoleGimmick>(view, "EX__Hole");
        hole->attachItemGimmick = place;
        // This flag holds the name of the player who put the coin in. Each side compares it in
        // effect with its own passPlayer: "Player1" in the flag brings the line on Player2's side
        // and none on Player1's.
        hole->passByFlag.SetID("PassItemBy");
        hole->passPlayer = player;
        hole->receiveMessage = Text("received");
        hole->breakMessage = Text("bang");
        hole->breakAudioID.clip.path = "sounds/break.wav";
        hole->infoMessage = Notice(View(view));
        // Items listed here get the "too big" line when refused, while one that is not listed,
        // such as Key1, gets "no need".
        hole->tooBigItems = {"Hammer", "Crank"};
        hole->tooBigMessage = Text("too big");
        hole->refuseMessage = Text("no need");
        hole->emptyMessage = Text("a hole");
        places[player] = place;
        return hole;
    }
    void Build2() {
        // The flags and items must exist before Side() adds gimmicks that refer to them by ID, and
        // Init() comes last so that it finds both sides and the probe in place.
        BuildWith({{"AttachItemConnectionHole", EG::FlagValueKind::Bool, "false"},
                   {"PassItemBy", EG::FlagValueKind::Text, ""},
                   {"BreakHole", EG::FlagValueKind::Bool, "false"}},
                  {"Hammer", "Crank", "Key1"});
        room1 = Side("Desk", "Player1");
        room2 = Side("Door", "Player2");
        probe = Add<SyncCounter>("Desk", "EX__Probe");
        Init();
    }
    // Gives a coin and selects it before the touch, because the place acts on the selected item.
    // Neither step writes to the journal, so a test can expect it to stay empty.
    void PutCoin(const std::string& player) {
        items->ObtainSilent("Coin", 1);
        items->Select("Coin");
        places[player]->Touch();
    }
    void TakeOut(const std::string& player) {
        places[player]->GetObject()->FindChild("RM__Coin")->GetComponent<EG::RemoveGimmick>()->Touch();
    }

    Quince::ConnectionHoleGimmick* room1 = nullptr;
    Quince::ConnectionHoleGimmick* room2 = nullptr;
    SyncCounter* probe = nullptr;
    std::map<std::string, EG::AttachItemGimmick*> places;
};

TEST_F(HoleTest, TheReceivedLineShowsOnlyOnTheOtherSide) {
    Build2();
    Move("Desk");
    PutCoin("Player1");
    EXPECT_EQ(FlagText("PassItemBy"), "Player1");
    EXPECT_TRUE(flags->Read("AttachItemConnectionHole"));
    g_journal.clear();
    Move("Door");
    TakeOut("Player2");
    EXPECT_EQ(g_journal, std::vector<std::string>{"message received"});
    // The coin is traced by its count: obtaining gives 1, putting it in discards it to 0, and
    // taking it out gives 1 again. A place that kept the item in the inventory would end at 2.
    EXPECT_EQ(items->GetItemAmount("Coin"), 1);

    Move("Desk");
    PutCoin("Player1");
    // Cleared after the coin is put in, so that the check below covers only what taking it out
    // writes.
    g_journal.clear();
    TakeOut("Player1");  // put in and taken out by the same side: no line
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(HoleTest, TheHammerBreaksTheHoleOnceAndIsNotPutIn) {
    Build2();
    Move("Desk");
    items->ObtainSilent("Hammer", 1);
    items->Select("Hammer");
    // Reset after the move to Desk, so that only syncs caused by the touch are counted.
    probe->syncs = 0;
    places["Player1"]->Touch();
    EXPECT_TRUE(flags->Read("BreakHole"));
    EXPECT_EQ(probe->syncs, 1);  // the current view re-synchronised
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/break.wav"});
    EXPECT_EQ(g_journal, std::vector<std::string>{"message bang"});  // no refusal after it
    EXPECT_TRUE(room1->infoMessage->IsShowing());
    // The hammer is used on the hole without being accepted by the place: the attach flag stays
    // false and the item remains in the inventory.
    EXPECT_FALSE(flags->Read("AttachItemConnectionHole"));
    EXPECT_EQ(items->GetItemAmount("Hammer"), 1);

    audio->played.clear();
    g_journal.clear();
    // An assertion that stops the test, because with nothing selected the next touch would give
    // the "a hole" line and say nothing about a second use of the hammer.
    ASSERT_EQ(items->GetSelectItemId(), "Hammer");  // still held and selected
    places["Player1"]->Touch();  // a second time: only the refusal of a big item
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(g_journal, std::vector<std::string>{"message too big"});
}

TEST_F(HoleTest, EachRefusalHasItsOwnLineAndLeavesTheItem) {
    Build2();
    Move("Desk");
    items->ObtainSilent("Crank", 1);
    items->ObtainSilent("Key1", 1);
    const struct {
        const char* selected;
        const char* line;
    } cases[] = {{"", "message a hole"}, {"Crank", "message too big"}, {"Key1", "message no need"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        // Tests the first character, so the case with empty text deselects instead of selecting an
        // item with an empty ID.
        if (*c.selected)
            items->Select(c.selected);
        else
            items->Deselect();
        g_journal.clear();
        places["Player1"]->Touch();
        EXPECT_EQ(g_journal, std::vector<std::string>{c.line});
        EXPECT_FALSE(flags->Read("AttachItemConnectionHole"));
    }
    // Both items were obtained once and touched with once, so a count of 1 shows that a refusal
    // uses nothing up.
    EXPECT_EQ(items->GetItemAmount("Crank"), 1);
    EXPECT_EQ(items->GetItemAmount("Key1"), 1);
    g_journal.clear();
    PutCoin("Player1");  // an item the place takes: no refusal line
    EXPECT_TRUE(flags->Read("AttachItemConnectionHole"));
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(HoleTest, TheNoticeShowsTheFirstTimeOnly) {
    // Builds its own room without Build2, so room1, room2 and probe stay null in this test and the
    // next.
    BuildWith({{"FindConnectionHole", EG::FlagValueKind::Bool, "false"}});
    auto* notice = Add<Quince::UpdateInfoMessageGimmick>("Desk", "EX__HoleNotice");
    notice->updateFlagID.SetID("FindConnectionHole");
    notice->infoMessage = Notice(View("Desk"));
    Init();
    notice->EnterRoom();
    EXPECT_TRUE(flags->Read("FindConnectionHole"));
    EXPECT_TRUE(notice->infoMessage->IsShowing());
    // Nine seconds run as 540 frames of 1/60 s, enough for the notice to finish. It must be gone
    // before the second EnterRoom, or the last check could not tell an old notice from a new one.
    Wait(9);
    ASSERT_FALSE(notice->infoMessage->IsShowing());
    notice->EnterRoom();
    EXPECT_FALSE(notice->infoMessage->IsShowing());
}

TEST_F(HoleTest, TheDarkLookCoversTheViewWhileTheLampIsOff) {
    BuildWith({{"Room2LampOn", EG::FlagValueKind::Bool, "false"}});
    auto* lamp = Add<Quince::RoomLampGimmick>("Desk", "EX__Lamp");
    lamp->roomLampOnFlag.SetID("Room2LampOn");
    lamp->roomLampOff = View("Desk")->CreateChild("Dark");
    Init();
    Move("Desk");
    EXPECT_TRUE(lamp->roomLampOff->ActiveSelf());
    flags->Write("Room2LampOn", true);
    // The flag is written directly and not by a gimmick, so the test syncs the view itself before
    // checking the look again.
    EG::Sync::EGSync(View("Desk"));
    EXPECT_FALSE(lamp->roomLampOff->ActiveSelf());
}

class ExitTest : public ::testing::Test, public OwnGimmickRoom {
protected:
    // Builds a complete room for one piece of equipment, and leaves the player at Desk in front of
    // the door. Calling it again replaces door and movie, so pointers from an earlier call must
    // not be kept.
    void Door(const char* wearing) {
        BuildWith({{"Player2Equipment", EG::FlagValueKind::Text, wearing}});
        door = Add<Quince::ExitDoor2Gimmick>("Desk", "EX__ExitDoor");
        door->player2EquipFlagID.SetID("Player2Equipment");
        door->exitViewID.SetID("Door");
        movie = Add<EG::PopMovieGimmick>("Door", "MV__DoorOpen");
        // Playing and holding take 0.2 + 0.2 = 0.4 s, which the 0.5 s wait in the test covers.
        // Longer times here need a longer wait there.
        movie->duration = 0.2f;
        movie->holdTime = 0.2f;
        door->doorOpenMovieGimmick = movie;
        door->roomSwitchBtn = View("Main")->CreateChild("RoomSwitch");
        door->openMessage = Text("moved");
        door->notOpenMessage = Text("too heavy");
        door->messageUI = View("Main")->CreateChild("Line")->AddComponent<Quince::ExMessageUI>();
        Init();
        Move("Desk");
    }
    Quince::ExitDoor2Gimmick* door = nullptr;
    EG::PopMovieGimmick* movie = nullptr;
};

TEST_F(ExitTest, OnlyTheEnergyDrinkOpensTheDoor) {
    for (const char* wearing : {"", "Glass", "RainCoat", "BannyHat"}) {
        Door(wearing);
        door->TouchDoor();
        // The loop does not clear the journal, yet exactly one line is expected in each pass, so
        // the room must start with an empty journal every time.
        EXPECT_EQ(g_journal, std::vector<std::string>{"message too heavy"}) << wearing;
        EXPECT_EQ(views->GetViewIDs().item1, "Desk") << wearing;
        EXPECT_TRUE(door->roomSwitchBtn->ActiveSelf()) << wearing;
        EXPECT_TRUE(TouchOn()) << wearing;
        EXPECT_FALSE(door->messageUI->openDoorFlag) << wearing;
        EXPECT_FALSE(door->EscapeHasBegun()) << wearing;
    }
    Door("EnergyDrink");
    door->TouchDoor();
    EXPECT_EQ(g_journal, std::vector<std::string>{"message moved"});
    EXPECT_EQ(views->GetViewIDs().item1, "Door");
    EXPECT_FALSE(door->roomSwitchBtn->ActiveSelf());
    EXPECT_FALSE(TouchOn());  // the door movie holds the room
    EXPECT_TRUE(door->messageUI->openDoorFlag);
    // The move to the exit view is silent. Only the step clip is searched for, since other sounds
    // may have been played.
    EXPECT_TRUE(std::find(audio->played.begin(), audio->played.end(), "sounds/step_Door.wav") == audio->played.end());
    // Standing at the open door is the saved mark of the escape that has begun.
    EXPECT_TRUE(door->EscapeHasBegun());
    Wait(0.5f);
    EXPECT_TRUE(TouchOn());
    // Only the view has changed since the check above, and the answer turns false: the escape
    // counts as begun through the current view, not through a mark kept in the gimmick.
    Move("Desk");
    EXPECT_FALSE(door->EscapeHasBegun());
}

class FenceTest : public ::testing::Test, public OwnGimmickRoom {
protected:
    // Fence (left: Main) with the SignBoard close-up; Garden beyond the gate.
    void Outside(const char* wearing, bool open = false) {
        // Flag entries carry their starting value as text even for the Bool kind, hence "true" or
        // "false" here.
        BuildWith({{"OpenFence", EG::FlagValueKind::Bool, open ? "true" : "false"},
                   {"Player1Equipment", EG::FlagValueKind::Text, wearing}});
        // These views are not part of the core room, so they are created before View() and Add()
        // look them up by name.
        for (const char* id : {"Fence", "SignBoard", "Garden"})
            views->GetUnitRoot()->CreateChild(std::string("V__") + id)->AddComponent<EG::ViewUnit>();
        View("SignBoard")->GetComponent<EG::ViewUnit>()->backView.SetID("Fence");
        View("Main")->GetComponent<EG::ViewUnit>()->rightView.SetID("Fence");
        fenceView = View("Fence")->GetComponent<EG::ViewUnit>();
        fenceView->leftView.SetID("Main");
        fence = Add<Quince::FenceGimmick>("Fence", "EX__Fence");
        fence->openFenceFlagID.SetID("OpenFence");
        fence->fenceViewID.SetID("Fence");
        fence->outside4ViewID.SetID("Garden");
        fence->fenceViewUnit = fenceView;
        sign = Add<Quince::SignBoardGimmick>("SignBoard", "EX__SignBoard");
        sign->openFenceFlagID.SetID("OpenFence");
        sign->player1EquipFlagID.SetID("Player1Equipment");
        sign->signBoardViewID.SetID("SignBoard");
        // Loops over the addresses of the two members, so that one body both creates each movie
        // and stores it. Each takes 0.5 + 0.5 = 1 s.
        for (auto* movie : {&rabbit, &gate}) {
            *movie = Add<EG::PopMovieGimmick>("SignBoard", movie == &rabbit ? "MV__Rabbit" : "MV__Gate");
            (*movie)->duration = 0.5f;
            (*movie)->holdTime = 0.5f;
        }
        sign->openFanceMovie = rabbit;
        sign->openFanceMovie2 = gate;
        sign->fenceGimmick = fence;
        sign->rabbitMessage = Text("please come in");
        Init();
    }
    Quince::FenceGimmick* fence = nullptr;
    Quince::SignBoardGimmick* sign = nullptr;
    EG::ViewUnit* fenceView = nullptr;
    EG::PopMovieGimmick* rabbit = nullptr;
    EG::PopMovieGimmick* gate = nullptr;
};

TEST_F(FenceTest, TheSignBoardInTheBunnyHatOpensTheGateOnceAndTheFenceLeadsIntoTheGarden) {
    Outside("BannyHat");
    Move("Fence");
    EXPECT_FALSE(fenceView->HasViewIDR());
    Move("SignBoard");
    EXPECT_FALSE(TouchOn());
    EXPECT_EQ(g_journal, std::vector<std::string>{"message please come in"});
    // The two waits fall on either side of the second movie's end. After 1.1 s the first movie (1
    // s) is over and the second has just begun, so OpenFence is still false; after 2.2 s both are
    // over and the flag is set.
    Wait(1.1f);  // the rabbit's movie ends: back to the fence, the gate's movie plays
    EXPECT_EQ(views->GetViewIDs().item1, "Fence");
    EXPECT_FALSE(flags->Read("OpenFence"));
    EXPECT_FALSE(TouchOn());
    Wait(1.1f);
    EXPECT_TRUE(flags->Read("OpenFence"));
    // The player already stands at Fence when the gate opens, so the way right has to appear
    // without entering the view again.
    EXPECT_EQ(fenceView->GetViewIDR(), "Garden");
    EXPECT_TRUE(TouchOn());

    g_journal.clear();
    Move("SignBoard");  // a second look: the gate is open already
    EXPECT_TRUE(TouchOn());
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(FenceTest, WithoutTheHatTheSignBoardDoesNothingAndAnOpenFenceLeadsOutAtOnce) {
    Outside("Glass");
    Move("Fence");
    Move("SignBoard");
    EXPECT_TRUE(TouchOn());
    // Longer than both movies together (2 s), so an opening that had wrongly started would have
    // set the flag by now.
    Wait(2.5f);
    EXPECT_FALSE(flags->Read("OpenFence"));
    EXPECT_EQ(views->GetViewIDs().item1, "SignBoard");

    // Builds a second room within the same test; fence, fenceView and sign now point into the new
    // one.
    Outside("", true);  // a continued game with the gate open
    Move("Main");
    EXPECT_FALSE(fenceView->HasViewIDR());  // only the fence's own view sets the move
    Move("Fence");
    EXPECT_EQ(fenceView->GetViewIDR(), "Garden");
}

}  // namespace
