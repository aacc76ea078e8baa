// The smaller gimmicks of the rooms: the two movie players, the knock-to-open object,
// the row of item pictures, mutually exclusive swaps, the ten-switch box, the vending
// machine and the wall racks.
#include <gtest/gtest.h>

#include "app/touch/ETButton.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "game/gimmicks/DTMovieGimmick.h"
#include "game/gimmicks/ImageSwitchMovieGimmick.h"
#include "game/gimmicks/KnockOpenGimmick.h"
#include "game/gimmicks/MultipleDetailGimmick.h"
#include "game/gimmicks/OwnGimmickRoom.h"
#include "game/gimmicks/SwapDefaultGimmick.h"
#include "game/gimmicks/SwitchBoxGimmick.h"
#include "game/gimmicks/VendingMachineGimmick.h"
#include "game/gimmicks/WallRackGimmick.h"
#include "platform/ui/Image.h"

using namespace OwnGimmickTest;
using GimmickTest::g_journal;
using GimmickTest::Text;

namespace {

class RoomGimmicksTest : public ::testing::Test, public OwnGimmickRoom {};

TEST_F(RoomGimmicksTest, TheMotionMovieMovesItsObjectAndEndsOrLoopsOn) {
    // Each pass calls Build and adds its own movie, so the looping run does not depend on what the
    // first run left behind.
    for (bool loop : {false, true}) {
        Build();
        auto* movie = Add<Quince::DTMovieGimmick>("Desk", "MV__Slide");
        DT::Motion step(nullptr);  // no target: the gimmick's own object
        step.isRelative = false;
        step.xyz = {0, 100, 0};
        step.duration = 1;
        movie->movie.motionSeq.motions = {step};
        // Must be set before StartPlayMovie, along with the motion list and the callback.
        movie->loop = loop;
        int ends = 0;
        movie->SetPostCompleteMovieAction([&] { ++ends; });
        Init();
        movie->StartPlayMovie(true, false, {});
        Wait(0.5f);
        // After 30 of the 60 frames the object is half way from 0 to 100; the tolerance of 3
        // allows for a frame or so of offset.
        EXPECT_NEAR(movie->GetObject()->localPosition.y, 50, 3) << loop;
        Wait(3);
        // By now 3.5 s have passed for a one second motion. A looping movie has gone round several
        // times without reporting an end, so it also keeps touch switched off.
        EXPECT_EQ(ends, loop ? 0 : 1) << loop;
        EXPECT_EQ(TouchOn(), !loop) << loop;
    }
}

// Three pictures at 0.2 s each, shown twice over, make 3 * 0.2 * 2 = 1.2 s, or 72 frames. The loop
// below runs 90 frames to leave room for the end to arrive.
TEST_F(RoomGimmicksTest, TheFlipBookShowsEachPictureForOneFrameTimeLoopsTimesOver) {
    Build();
    auto* movie = Add<Quince::ImageSwitchMovieGimmick>("Desk", "MV__Flip");
    movie->targetImage = movie->GetObject()->AddComponent<Platform::Image>();
    movie->sprites = {"a", "b", "c"};
    movie->fps = 5;  // 0.2 s a picture
    movie->loops = 2;
    float endedAt = -1, time = 0;
    // The callback fires inside engine.Frame, before time is updated for that frame, so endedAt is
    // one frame behind. The tolerance of 1/30 s, two frames, covers this.
    movie->SetPostCompleteMovieAction([&] { endedAt = time; });
    Init();
    movie->StartPlayMovie(false, false, {});
    std::string shown;
    for (int frame = 1; frame <= 90; ++frame) {
        engine.Frame(1 / 60.f);
        time = frame / 60.f;
        // A picture is added only when it differs from the last one, so the string shows the order
        // and not the length. This works because each name is a single letter.
        if (shown.empty() || shown.back() != movie->targetImage->picture[0]) shown += movie->targetImage->picture;
    }
    EXPECT_EQ(shown, "abcabc");
    EXPECT_NEAR(endedAt, 1.2f, 1 / 30.f);

    movie->fps = 0;  // content fault: logged, played at the default rate
    Platform::LogCapture log;
    endedAt = -1;
    // Wait does not advance time, so the callback now stores the 1.5 s left over from the loop
    // above. That is why only a value above 0 is checked: it proves that the movie ended, not
    // when.
    movie->StartPlayMovie(false, false, {});
    Wait(1);
    EXPECT_EQ(log.Count("ImageSwitchMovieGimmick"), 1);
    EXPECT_GT(endedAt, 0);
}

class KnockTest : public RoomGimmicksTest {
protected:
    // Wires a button, a closed and open pair, and the gimmick that listens to the one and swaps
    // the other. The gimmick gets only the closed side's SwapGimmick; IsOpen on the pair then
    // tells whether the swap took place. The references are set before Init.
    void Knocker() {
        Build();
        button = Add<EG::ButtonGimmick>("Desk", "BT__Box");
        door = AddPair(View("Desk"), "Box");
        knock = Add<Quince::KnockOpenGimmick>("Desk", "EX__Knock");
        knock->knockObjectBtn = button;
        knock->swapGimmick = door.closedGimmick;
        knock->knockAudioID.clip.path = "sounds/knock.wav";
        knock->knockMessage = Text("knock");
        knock->openMessage = Text("it opened");
        Init();
        Move("Desk");
    }
    EG::ButtonGimmick* button = nullptr;
    Pair door;
    Quince::KnockOpenGimmick* knock = nullptr;
};

// The first two touches each give the knock sound and message. The third opens the box instead, so
// it adds the opening message but no third knock.
TEST_F(KnockTest, ThreeKnocksInARowOpen) {
    Knocker();
    button->Touch();
    button->Touch();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/knock.wav", "sounds/knock.wav"}));
    button->Touch();
    EXPECT_TRUE(door.IsOpen());
    // Still two sounds: the opening touch does not play the knock.
    EXPECT_EQ(audio->played.size(), 2u);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"message knock", "message knock", "message it opened"}));
}

// Two knocks, a trip to another view and one more knock give a count of 1, not 3, so the box stays
// closed. The count belongs to one stay in the view.
TEST_F(KnockTest, LeavingTheViewBetweenKnocksStartsTheCountAgain) {
    Knocker();
    button->Touch();
    button->Touch();
    Move("Main");
    Move("Desk");
    button->Touch();
    EXPECT_FALSE(door.IsOpen());
    EXPECT_EQ(knock->KnockCount(), 1);
}

// The shown pictures stand 120 apart around x = 0. With n shown, picture i sits at (i - (n - 1) /
// 2) * 120, so two stand at -60 and 60, and three at -120, 0 and 120. Holding more items than
// there are pictures shows them all and no more.
TEST_F(RoomGimmicksTest, ThePicturesOfAnItemStandInACentredRow) {
    Build();
    auto* row = Add<Quince::MultipleDetailGimmick>("Desk", "EX__Coins");
    for (int i = 0; i < 3; ++i) row->objs.push_back(row->GetObject()->CreateChild("Coin" + std::to_string(i)));
    row->itemID.SetID("Coin");
    Init();
    Move("Desk");
    struct Case {
        int held;
        std::vector<float> xs;  // of the shown pictures
    };
    // The held amounts must rise from case to case, because the loop only adds items and never
    // takes any away. The step from 3 to 5, for example, obtains 2 more.
    const Case kCases[] = {{0, {}}, {1, {0}}, {2, {-60, 60}}, {3, {-120, 0, 120}}, {5, {-120, 0, 120}}};
    for (const Case& c : kCases) {
        if (c.held > items->GetItemAmount("Coin")) items->ObtainSilent("Coin", c.held - items->GetItemAmount("Coin"));
        // The row is laid out again from the current amount; the positions read below are the
        // result of this call.
        row->Sync();
        std::vector<float> xs;
        // Hidden pictures are skipped, so the list also proves how many are shown. It follows the
        // order of objs, left to right.
        for (Platform::SceneObject* coin : row->objs)
            if (coin->ActiveSelf()) xs.push_back(coin->localPosition.x);
        EXPECT_EQ(xs, c.xs) << c.held << " held";
    }
}

// At most one pair may be open at a time. Opening A and then C leaves only C open, since the
// second swap sends A back to its closed side; B was never touched and stays closed.
TEST_F(RoomGimmicksTest, SwitchingOneSwapAwayFromItsDefaultResetsTheOthers) {
    Build();
    Pair a = AddPair(View("Desk"), "A"), b = AddPair(View("Desk"), "B"), c = AddPair(View("Desk"), "C");
    auto* exclusive = Add<Quince::SwapDefaultGimmick>("Desk", "EX__OneAtATime");
    // The gimmick is given the closed side of each pair, which is the default side that a reset
    // returns to.
    exclusive->swapGimmicks = {a.closedGimmick, b.closedGimmick, c.closedGimmick};
    Init();
    a.closedSide->Swap();
    c.closedSide->Swap();
    EXPECT_FALSE(a.IsOpen());
    EXPECT_FALSE(b.IsOpen());
    EXPECT_TRUE(c.IsOpen());
}

class SwitchBoxTest : public RoomGimmicksTest {
protected:
    // Builds a box with two switches that start closed. The fridge flag is a parameter because the
    // right word alone is not enough to open the lid. Calling this again builds another room,
    // which lets one test go through several cases.
    void Box(bool fridgeUnlocked) {
        BuildWith({{"Input10SwitchBox", EG::FlagValueKind::Text, ""},
                   {"UnlockRefrigeratorDoor", EG::FlagValueKind::Bool, fridgeUnlocked ? "true" : "false"},
                   {"Unlock10SwitchBox", EG::FlagValueKind::Bool, "false"},
                   {"Push10SwitchBox1", EG::FlagValueKind::Bool, "false"},
                   {"Push10SwitchBox2", EG::FlagValueKind::Bool, "false"}});
        box = Add<Quince::SwitchBoxGimmick>("Desk", "EX__SwitchBox");
        box->inputFlag.SetID("Input10SwitchBox");
        box->unlockRefrigeratorDoorFlag.SetID("UnlockRefrigeratorDoor");
        box->unlockFlag.SetID("Unlock10SwitchBox");
        box->unlockAudio.clip.path = "sounds/open.wav";
        box->resetAudioID.clip.path = "sounds/reset.wav";
        box->unlockMessage = Text("lid opened");
        // Each group pairs a switch flag with the value it takes on a reset, here false. The flags
        // go back through this list, the visible switches through switcheOffs.
        for (const char* key : {"Push10SwitchBox1", "Push10SwitchBox2"}) {
            EG::FlagEqualGroup reset;
            reset.valueBoolL.SetID(key);
            reset.valueBoolR = false;
            box->switchDefaultFlags.groups.push_back(reset);
        }
        switches = {AddPair(View("Desk"), "S1"), AddPair(View("Desk"), "S2")};
        // The closed side is the one registered, so a reset has to bring this side back.
        for (Pair& s : switches) box->switcheOffs.push_back(s.closedGimmick);
        Init();
        Move("Desk");
    }
    // Flips the switches down and leaves the entry as the switch keys would.
    void Enter(const std::string& entry) {
        // Already open switches are skipped, so Enter can run repeatedly in one room, as the test
        // of short entries does, without swapping them again.
        for (Pair& s : switches)
            if (!s.IsOpen()) s.closedSide->Swap();
        flags->Write("Push10SwitchBox1", true);
        flags->Write("Push10SwitchBox2", true);
        flags->Write("Input10SwitchBox", entry);
        // Match judges the entry as it stands in the flag, so the flags have to be written before
        // this call.
        box->Match();
    }
    Quince::SwitchBoxGimmick* box = nullptr;
    std::vector<Pair> switches;
};

// On success nothing is reset: the entry stays in its flag and the switches stay down, while the
// unlock flag, sound and message come at once.
TEST_F(SwitchBoxTest, OpenWithTheFridgeUnlockedOpensTheBox) {
    Box(true);
    Enter("OPEN");
    EXPECT_TRUE(flags->Read("Unlock10SwitchBox"));
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/open.wav"});
    EXPECT_EQ(g_journal, std::vector<std::string>{"message lid opened"});
    EXPECT_EQ(FlagText("Input10SwitchBox"), "OPEN");
    EXPECT_TRUE(switches[0].IsOpen());
}

// A failed entry is undone in two steps. The entry and switch flags are cleared at once and touch
// goes off; half a second later the switches come up, the reset sound plays and touch returns. The
// waits check either side of that moment: frame 24 is before it and frame 36 after it, with 0.5 s
// being frame 30.
TEST_F(SwitchBoxTest, AWrongWordOrOpenTooEarlyResetsTheBoxHalfASecondLater) {
    struct Case {
        const char* entry;
        bool fridgeUnlocked;
    };
    // One wrong letter, the right word with the fridge still locked, and the right letters in
    // reverse order. The last case shows that the order counts as well as the letters.
    for (const Case& c : {Case{"OPEK", true}, Case{"OPEN", false}, Case{"NEPO", true}}) {
        Box(c.fridgeUnlocked);
        Enter(c.entry);
        EXPECT_FALSE(flags->Read("Unlock10SwitchBox")) << c.entry;
        EXPECT_EQ(FlagText("Input10SwitchBox"), "") << c.entry;
        EXPECT_FALSE(flags->Read("Push10SwitchBox1")) << c.entry;
        EXPECT_FALSE(flags->Read("Push10SwitchBox2")) << c.entry;
        // Touch is held off so that no switch can be flipped between the clearing of the flags and
        // the return of the pictures.
        EXPECT_FALSE(TouchOn()) << c.entry;
        Wait(0.4f);
        EXPECT_TRUE(switches[0].IsOpen()) << c.entry << ": the switches stay down a moment";
        EXPECT_TRUE(audio->played.empty()) << c.entry;
        Wait(0.2f);
        EXPECT_FALSE(switches[0].IsOpen()) << c.entry;
        EXPECT_FALSE(switches[1].IsOpen()) << c.entry;
        EXPECT_TRUE(TouchOn()) << c.entry;
        EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/reset.wav"}) << c.entry;
    }
}

// Match does nothing until there are four letters, otherwise the first letter of a correct word
// would already count as a failure and clear the box.
TEST_F(SwitchBoxTest, FewerThanFourLettersAreLeftToGrow) {
    Box(true);
    for (const char* entry : {"", "O", "OPE"}) {
        Enter(entry);
        EXPECT_EQ(FlagText("Input10SwitchBox"), entry);
        EXPECT_TRUE(TouchOn());
        EXPECT_TRUE(switches[0].IsOpen());
    }
    // Length is counted in letters, not bytes: these four characters take twelve bytes in UTF-8.
    EXPECT_EQ(Quince::SwitchBoxGimmick::LetterCount("オープン"), 4u);
}

class VendingTest : public RoomGimmicksTest {
protected:
    // The coin count is kept as text and starts at "0". The four display pictures stand for the
    // counts 0 to 3, with the count as the index, and the last one also serves for higher counts.
    void Machine() {
        BuildWith({{"InsertCoins", EG::FlagValueKind::Text, "0"}});
        slot = Add<EG::ButtonGimmick>("Desk", "BT__Slot");
        machine = Add<Quince::VendingMachineGimmick>("Desk", "EX__Vending");
        machine->coinSlotButtonGimmick = slot;
        machine->coinItemID.SetID("Coin");
        machine->insertCoinFlagID.SetID("InsertCoins");
        machine->display = View("Desk")->CreateChild("Display");
        screen = machine->display->AddComponent<Platform::Image>();
        machine->displaySprs = {"d0", "d1", "d2", "d3"};
        machine->coinAudio.clip.path = "sounds/coin.wav";
        machine->insertCoinMessage = Text("clink");
        Init();
        Move("Desk");
    }
    EG::ButtonGimmick* slot = nullptr;
    Quince::VendingMachineGimmick* machine = nullptr;
    Platform::Image* screen = nullptr;
};

// Each touch raises the count and spends a coin at once, but the display shows the new count only
// after the drop. Touch is off in between, so a second coin cannot go in while the first is
// falling.
TEST_F(VendingTest, EachCoinCountsAndTheDisplayFollowsAfterTheCoinHasDropped) {
    Machine();
    EXPECT_EQ(screen->picture, "d0");
    items->ObtainSilent("Coin", 4);
    const char* displays[] = {"d1", "d2", "d3", "d3"};  // the fourth keeps the last picture
    items->Select("Coin");
    for (int coin = 1; coin <= 4; ++coin) {
        ASSERT_EQ(items->GetSelectItemId(), "Coin");  // the coin stays selected while coins are left
        slot->Touch();
        EXPECT_EQ(FlagText("InsertCoins"), std::to_string(coin));
        EXPECT_EQ(items->GetItemAmount("Coin"), 4 - coin);
        EXPECT_FALSE(TouchOn());
        // Before the wait the display still shows the previous count: d0 for the first coin, and
        // displays[0], which is d1, for the second.
        EXPECT_EQ(screen->picture, coin == 1 ? "d0" : displays[coin - 2]) << "coin " << coin << " still dropping";
        // 75 frames, enough for the drop to end, the display to change and touch to come back.
        Wait(1.25f);
        EXPECT_EQ(screen->picture, displays[coin - 1]) << "coin " << coin;
        EXPECT_TRUE(TouchOn());
    }
    // Only the coin sound is counted, so other sounds in the list would not disturb the check.
    EXPECT_EQ(std::count(audio->played.begin(), audio->played.end(), "sounds/coin.wav"), 4);
}

TEST_F(VendingTest, WithoutTheCoinSelectedTheSlotDoesNothing) {
    Machine();
    items->ObtainSilent("Coin", 1);
    items->ObtainSilent("Key", 1);
    // The empty case has to come first: it relies on nothing being selected yet, and nothing in
    // the loop deselects the key afterwards.
    for (const char* selected : {"", "Key"}) {
        if (*selected) items->Select(selected);
        slot->Touch();
        EXPECT_EQ(FlagText("InsertCoins"), "0") << selected;
        EXPECT_EQ(items->GetItemAmount("Coin"), 1) << selected;
        EXPECT_TRUE(TouchOn()) << selected;
        EXPECT_TRUE(g_journal.empty()) << selected;
    }
}

class WallRackTest : public RoomGimmicksTest {
protected:
    // withEffects: the rack also carries post effects that count its moves into
    // "Done" (a flag write) and a lock that refuses the winders while "Open" is true.
    void Rack(const char* stop, bool withEffects = false) {
        BuildWith({{"WallRack1", EG::FlagValueKind::Text, stop}});
        // The rack is created by hand because both winders are components of this one object and
        // move it together. Its y and z are not zero so that the tests can tell whether a move
        // keeps them.
        Platform::SceneObject* rack = View("Desk")->CreateChild("EX__WallRack1");
        rack->localPosition = {0, 30, 5};
        if (withEffects) {
            auto* lock = rack->AddComponent<EG::GimmickLock>();
            lock->useFlag = true;
            lock->abortFlagEqualGroup.groups.resize(1);
            lock->abortFlagEqualGroup.groups[0].valueBoolL = GimmickTest::Bool("Open");
            lock->abortFlagEqualGroup.groups[0].valueBoolR = true;
            auto* post = rack->AddComponent<EG::GimmickPost>();
            post->writeFlag = true;
            post->flagLists.groups.resize(1);
            post->flagLists.groups[0].valueBoolL = GimmickTest::Bool("Done");
            post->flagLists.groups[0].valueBoolR = true;
        }
        // The loop runs over the addresses of the two members, so it can fill them in and tell
        // left from right by comparing pointers. Both winders share one flag, and so one stop.
        for (auto* winder : {&left, &right}) {
            *winder = rack->AddComponent<Quince::WallRackGimmick>();
            (*winder)->moveType = winder == &left ? Quince::MoveType::L : Quince::MoveType::R;
            (*winder)->trigger = View("Desk")->CreateChild(winder == &left ? "WinderL" : "WinderR")->AddComponent<Ember::ETButton>();
            (*winder)->wallRackFlag.SetID("WallRack1");
            (*winder)->moveAudioID.clip.path = "sounds/rack.wav";
        }
        Init();
        Move("Desk");
    }
    float X() const { return left->GetObject()->localPosition.x; }
    Quince::WallRackGimmick* left = nullptr;
    Quince::WallRackGimmick* right = nullptr;
};

// Stops run from 0 to 4 and lie 70 apart around the middle, so x = (stop - 2) * 70: stop 4 is 140,
// stop 3 is 70 and stop 0 is -140. The left winder lowers the stop and the right one raises it.
TEST_F(WallRackTest, TheRackSlidesOneStopAtATimeAndStopsAtTheEnds) {
    Rack("4");
    EXPECT_FLOAT_EQ(X(), 140);
    EXPECT_FLOAT_EQ(left->GetObject()->localPosition.y, 30);
    // Already at the last stop: the flag and position stay as they are and no sound is played.
    right->TouchTrigger();
    EXPECT_EQ(FlagText("WallRack1"), "4");
    EXPECT_FLOAT_EQ(X(), 140);
    EXPECT_TRUE(audio->played.empty());
    left->TouchTrigger();
    EXPECT_EQ(FlagText("WallRack1"), "3");
    EXPECT_FLOAT_EQ(X(), 70);
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/rack.wav"});
    // From stop 3 only three of these five touches move the rack; the other two meet the end at 0.
    for (int i = 0; i < 5; ++i) left->TouchTrigger();
    EXPECT_EQ(FlagText("WallRack1"), "0");
    EXPECT_FLOAT_EQ(X(), -140);
    // Only x follows the stop; the depth set when the rack was built is kept.
    EXPECT_FLOAT_EQ(left->GetObject()->localPosition.z, 5);
}

// The door beside the racks follows their stops through these effects: they must run
// after every real move and only then (not at the end of the rail, not when locked).
TEST_F(WallRackTest, AMoveRunsTheRacksPostEffectsAndARefusedOrEndMoveDoesNot) {
    Rack("4", true);
    right->TouchTrigger();  // at the end of the rail
    EXPECT_FALSE(flags->Read("Done"));
    // The lock is tried with the left winder because a move to the left is possible from stop 4.
    // The refusal can then only come from the lock and not from the end of the rail.
    flags->Write("Open", true);  // locked
    left->TouchTrigger();
    EXPECT_EQ(FlagText("WallRack1"), "4");
    EXPECT_FALSE(flags->Read("Done"));
    flags->Write("Open", false);
    // The same touch as before, now unlocked: the stop changes and the post effect writes its
    // flag.
    left->TouchTrigger();
    EXPECT_EQ(FlagText("WallRack1"), "3");
    EXPECT_TRUE(flags->Read("Done"));
}

// Stop 7 lies outside 0 to 4. Neither winder changes the flag or pulls it back into range, and the
// rack keeps the x of 0 it was built with.
TEST_F(WallRackTest, AStopOffTheRailIsReportedAndTheRackStaysPut) {
    // Capturing starts before the rack is built, so a report made during Init or the move to the
    // desk is counted too.
    Platform::LogCapture log;
    Rack("7");
    left->TouchTrigger();
    right->TouchTrigger();
    EXPECT_EQ(FlagText("WallRack1"), "7");
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_EQ(log.Count("WallRackGimmick"), 2);  // once per winder
}

}  // namespace
