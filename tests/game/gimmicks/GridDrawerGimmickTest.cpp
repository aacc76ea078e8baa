/*
 * Checks a cabinet of 25 drawers in which opening a drawer records its letter and the right last
 * four letters unlock the centre one. Cabinet builds and starts a room with the wanted card flags,
 * and Open works a drawer through its two sides as a player would. The tests then read the
 * recorded text, the unlock flag, the sounds and the list of open drawers. Unlocking takes time,
 * so tests that look at its result have to let the clock run with Wait.
 */
#include <gtest/gtest.h>

#include "game/gimmicks/GridDrawerGimmick.h"
#include "game/gimmicks/GridGimmick.h"
#include "game/gimmicks/OwnGimmickRoom.h"

using namespace OwnGimmickTest;
using Quince::GridDrawerGimmick;

namespace {

class GridDrawerTest : public ::testing::Test, public OwnGimmickRoom {
protected:
    // Makes a whole new room at each call, so one test can go through several cases; the two
    // arguments set the card flags at the start.
    void Cabinet(bool bingo, bool scratch) {
        BuildWith({{"InputGridDrawer", EG::FlagValueKind::Text, ""},
                   {"UnlockGridDrawer", EG::FlagValueKind::Bool, "false"},
                   {"GetBingoCard", EG::FlagValueKind::Bool, bingo ? "true" : "false"},
                   {"ScratchCard", EG::FlagValueKind::Bool, scratch ? "true" : "false"},
                   {"Player1LookGrid", EG::FlagValueKind::Bool, "false"}});
        cabinet = Add<GridDrawerGimmick>("Desk", "EX__GridDrawer");
        cabinet->inputGridDrawerFlag.SetID("InputGridDrawer");
        cabinet->unlockGridDrawerFlag.SetID("UnlockGridDrawer");
        cabinet->getBingoCardFlag.SetID("GetBingoCard");
        cabinet->scratchCardFlag.SetID("ScratchCard");
        cabinet->unlockAudio.clip.path = "sounds/unlock.wav";
        // The pairs of an earlier call belong to the previous room and must not be reused.
        drawers.clear();
        for (int i = 0; i < GridDrawerGimmick::kDoorCount; ++i) {
            drawers.push_back(AddPair(cabinet->GetObject(), "Drawer" + std::to_string(i)));
            // The position in doors decides the letter, so drawers must be added in index order,
            // the centre included.
            cabinet->doors.push_back(drawers.back().closedGimmick);
        }
        Init();
        Move("Desk");
    }
    // Pulls the drawer with this letter, as a tap on its closed side does (an open one
    // is pushed shut first).
    void Open(char letter) {
        for (int i = 0; i < GridDrawerGimmick::kDoorCount; ++i) {
            // The centre's letter is an empty string and never equals a one-letter one, so this
            // helper cannot pull the centre drawer.
            if (GridDrawerGimmick::DrawerLetter(i) != std::string(1, letter)) continue;
            // Without shutting it first, a letter used twice in a row could not be entered again.
            if (drawers[i].IsOpen()) drawers[i].openSide->Swap();
            drawers[i].closedSide->Swap();
        }
    }
    // Gives indexes and not letters, so X appears as 24.
    std::vector<int> OpenDrawers() const {
        std::vector<int> open;
        for (size_t i = 0; i < drawers.size(); ++i)
            if (drawers[i].IsOpen()) open.push_back(static_cast<int>(i));
        return open;
    }

    GridDrawerGimmick* cabinet = nullptr;
    std::vector<Pair> drawers;
};

// The centre, index 12, has no letter, so the letters after it lag by one: index 13 is M, the 13th
// letter, and 24 is X, the 24th. Indexes outside 0 to 24 give an empty string.
TEST_F(GridDrawerTest, LettersRunAToXAroundTheCentre) {
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(0), "A");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(8), "I");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(11), "L");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(12), "");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(13), "M");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(15), "O");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(24), "X");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(25), "");
    EXPECT_EQ(GridDrawerGimmick::DrawerLetter(-1), "");
}

TEST_F(GridDrawerTest, TheLastFourLettersOpenTheCabinetOnlyInOrderAndWithBothCards) {
    struct Case {
        const char* opened;
        bool bingo, scratch;
        const char* record;
        bool unlocked;
    };
    const Case kCases[] = {
        {"IOBX", true, true, "IOBX", true},
        {"AIOBX", true, true, "IOBX", true},    // the oldest letter drops out
        {"IOXB", true, true, "IOXB", false},    // right letters, wrong order
        {"IOBX", true, false, "IOBX", false},   // the scratch card not scratched yet
        {"IOBX", false, true, "IOBX", false},   // no bingo card
        {"XIOB", true, true, "XIOB", false},
    };
    for (const Case& c : kCases) {
        Cabinet(c.bingo, c.scratch);
        for (const char* letter = c.opened; *letter; ++letter) {
            Open(*letter);
            EXPECT_EQ(OpenDrawers().size(), 1u) << c.opened << ": one drawer open at a time";
        }
        // Only the last four letters are kept: AIOBX leaves IOBX. The record is kept even if a
        // card is missing, which then only prevents the unlocking.
        EXPECT_EQ(FlagText("InputGridDrawer"), c.record) << c.opened;
        EXPECT_EQ(flags->Read("UnlockGridDrawer"), c.unlocked) << c.opened;
    }
}

TEST_F(GridDrawerTest, UnlockingHoldsTheRoomHalfASecondThenOnlyTheCentreIsOpen) {
    Cabinet(true, true);
    for (char letter : std::string("IOB")) Open(letter);
    EXPECT_TRUE(audio->played.empty());
    Open('X');
    EXPECT_TRUE(flags->Read("UnlockGridDrawer"));
    EXPECT_TRUE(Sounded("sounds/unlock.wav"));
    EXPECT_FALSE(TouchOn());
    Wait(0.4f);
    // After 0.4 seconds the last drawer pulled, X at index 24, is still open; 0.2 seconds later
    // the half second is over, the centre stands open alone and touch works again.
    EXPECT_EQ(OpenDrawers(), std::vector<int>{24});
    Wait(0.2f);
    EXPECT_EQ(OpenDrawers(), std::vector<int>{GridDrawerGimmick::kCenterDoor});
    EXPECT_TRUE(TouchOn());
}

TEST_F(GridDrawerTest, ACodeEnteredBeforeTheSecondCardMustBeEnteredAgainInFull) {
    Cabinet(true, false);
    for (char letter : std::string("IOBX")) Open(letter);
    // Writing the card flag does not check the code again; that happens only when a drawer is
    // opened.
    flags->Write("ScratchCard", true);
    Open('X');
    EXPECT_EQ(FlagText("InputGridDrawer"), "OBXX");
    EXPECT_FALSE(flags->Read("UnlockGridDrawer"));
    for (char letter : std::string("IOBX")) Open(letter);
    EXPECT_TRUE(flags->Read("UnlockGridDrawer"));
}

TEST_F(GridDrawerTest, ASolvedCabinetNoLongerRecords) {
    Cabinet(true, true);
    for (char letter : std::string("IOBX")) Open(letter);
    // Waits past the half second in which unlocking holds the room.
    Wait(0.6f);
    Open('A');
    Open('I');
    EXPECT_EQ(FlagText("InputGridDrawer"), "IOBX");
    EXPECT_TRUE(flags->Read("UnlockGridDrawer"));
    EXPECT_EQ(OpenDrawers(), std::vector<int>{8});  // the drawers still open and close
}

TEST_F(GridDrawerTest, ACabinetWithoutAllDrawersSaysSoAndWorksWithThoseItHas) {
    BuildWith({{"InputGridDrawer", EG::FlagValueKind::Text, ""},
               {"UnlockGridDrawer", EG::FlagValueKind::Bool, "false"}});
    cabinet = Add<GridDrawerGimmick>("Desk", "EX__GridDrawer");
    cabinet->inputGridDrawerFlag.SetID("InputGridDrawer");
    cabinet->unlockGridDrawerFlag.SetID("UnlockGridDrawer");
    Pair a = AddPair(cabinet->GetObject(), "A");
    Pair b = AddPair(cabinet->GetObject(), "B");
    cabinet->doors = {a.closedGimmick, nullptr, b.closedGimmick};  // A, a hole, C
    Platform::LogCapture log;
    Init();
    // The incomplete set of doors is logged once at the start, and the cabinet goes on working.
    EXPECT_EQ(log.Count("GridDrawerGimmick"), 1);
    a.closedSide->Swap();
    b.closedSide->Swap();
    // The null entry keeps its place, so the third door is still C and does not move up to B.
    EXPECT_EQ(FlagText("InputGridDrawer"), "AC");
    EXPECT_FALSE(a.IsOpen());
    EXPECT_TRUE(b.IsOpen());
}

TEST_F(GridDrawerTest, LookingThroughTheGrilleFollowsEnterAndLeave) {
    Cabinet(false, false);
    auto* grid = Add<Quince::GridGimmick>("Door", "EX__Grid");
    grid->playerLookFlagID.SetID("Player1LookGrid");
    // Cabinet has already started the room, so a gimmick added afterwards has to be started by
    // hand.
    grid->Init(main);
    grid->EnterRoom();
    EXPECT_TRUE(flags->Read("Player1LookGrid"));
    grid->ExitRoom();
    EXPECT_FALSE(flags->Read("Player1LookGrid"));
}

}  // namespace
