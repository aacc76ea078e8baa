/*
 * Checks a rack of four tubes in which touching one place lifts its tube and touching another
 * swaps the two. The arrangement lives in four text flags, one per place, and changes only when a
 * tube is put down; a further flag tells that one is lifted. The fixture fills the rack from a
 * four-digit string, and the tests compare those flags with what the objects show. A counter
 * placed as the dependent object records how often the rack asks it to sync.
 */
#include <gtest/gtest.h>

#include "game/gimmicks/TestTubeGimmick.h"
#include "game/gimmicks/OwnGimmickRoom.h"
#include "platform/ui/Image.h"

using namespace OwnGimmickTest;
using Quince::TestTubeGimmick;

namespace {

// Counts the sync passes that reach it.
struct SyncCounter : EG::BaseExtraGimmick {
    void Sync() override { ++syncs; }
    int syncs = 0;
};

class TestTubeTest : public ::testing::Test, public OwnGimmickRoom {
protected:
    // start needs at least four characters, one tube number per place from left to right. "3421"
    // puts tube 3 in place 1 and tube 1 in place 4.
    void Rack(const char* start) {
        BuildWith({{"TestTube1", EG::FlagValueKind::Text, std::string(1, start[0])},
                   {"TestTube2", EG::FlagValueKind::Text, std::string(1, start[1])},
                   {"TestTube3", EG::FlagValueKind::Text, std::string(1, start[2])},
                   {"TestTube4", EG::FlagValueKind::Text, std::string(1, start[3])},
                   {"OnRaiseTestTube", EG::FlagValueKind::Bool, "false"},
                   {"OpenTestTubeBox", EG::FlagValueKind::Bool, "false"}});
        rack = Add<TestTubeGimmick>("Desk", "EX__TestTube");
        rack->tubeFlagID1.SetID("TestTube1");
        rack->tubeFlagID2.SetID("TestTube2");
        rack->tubeFlagID3.SetID("TestTube3");
        rack->tubeFlagID4.SetID("TestTube4");
        rack->onRaiseFlag.SetID("OnRaiseTestTube");
        rack->lockFlag.SetID("OpenTestTubeBox");
        rack->raiseAudio.clip.path = "sounds/raise.wav";
        rack->putAudio.clip.path = "sounds/put.wav";
        for (int pos = 1; pos <= 4; ++pos) {
            Platform::SceneObject* standing = rack->GetObject()->CreateChild("Tube" + std::to_string(pos));
            // Every place has a child for each tube number, and the one named like the place's
            // flag is shown. The lifted look has a single image instead, which takes its picture
            // from tubeSprites.
            for (const char* n : {"1", "2", "3", "4"}) standing->CreateChild(n);
            Platform::SceneObject* lifted = rack->GetObject()->CreateChild("Raise" + std::to_string(pos));
            rack->tubes.push_back(standing);
            rack->tubeRaises.push_back(lifted);
            rack->tubeRaiseImages.push_back(lifted->AddComponent<Platform::Image>());
            rack->tubeSprites.push_back("pictures/tube" + std::to_string(pos) + ".svg");
        }
        dependent = Add<SyncCounter>("Desk", "EX__Dependent");
        rack->syncObject = dependent->GetObject();
        Init();
        Move("Desk");
        // Init and the move may already have synced the counter, so it starts from zero here and
        // counts only what a test causes.
        dependent->syncs = 0;
    }
    std::string Arrangement() {
        return FlagText("TestTube1") + FlagText("TestTube2") + FlagText("TestTube3") + FlagText("TestTube4");
    }
    // What the rack shows: per place the active tube child, or "^" when lifted.
    std::string Shown() const {
        std::string shown;
        for (int i = 0; i < 4; ++i) {
            // Lifted means both that the raised object is visible and that the standing one is
            // hidden; one without the other is not read as "^".
            if (rack->tubeRaises[i]->ActiveSelf() && !rack->tubes[i]->ActiveSelf()) {
                shown += "^";
                continue;
            }
            std::string active;
            for (Platform::SceneObject* child : rack->tubes[i]->Children())
                if (child->ActiveSelf()) active += child->Name();
            // No active child, or more than one, gives "?", so a place that shows two tubes at
            // once cannot pass as correct.
            shown += active.size() == 1 ? active : "?";
        }
        return shown;
    }

    TestTubeGimmick* rack = nullptr;
    SyncCounter* dependent = nullptr;
};

// Lifting place 1 shows tube 3 in the raised image but leaves the flags at "3421". Touching place
// 4 then exchanges tubes 3 and 1, giving "1423", and ends the lift.
TEST_F(TestTubeTest, LiftingOneTubeAndTouchingAnotherPlaceSwapsThem) {
    Rack("3421");
    EXPECT_EQ(Shown(), "3421");
    rack->TouchTube(1);
    EXPECT_EQ(Shown(), "^421");
    EXPECT_EQ(rack->tubeRaiseImages[0]->picture, "pictures/tube3.svg");
    EXPECT_TRUE(flags->Read("OnRaiseTestTube"));
    EXPECT_EQ(Arrangement(), "3421");
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/raise.wav"});
    // One sync of the dependent object for the lift, and a second one below for the swap.
    EXPECT_EQ(dependent->syncs, 1);

    rack->TouchTube(4);
    EXPECT_EQ(Arrangement(), "1423");
    EXPECT_EQ(Shown(), "1423");
    EXPECT_FALSE(flags->Read("OnRaiseTestTube"));
    EXPECT_EQ(rack->NowRaise(), 0);
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/raise.wav", "sounds/put.wav"}));
    EXPECT_EQ(dependent->syncs, 2);
}

TEST_F(TestTubeTest, TouchingTheLiftedTubePutsItBackEvenOnALockedRack) {
    Rack("3421");
    rack->TouchTube(2);
    EXPECT_EQ(rack->tubeRaiseImages[1]->picture, "pictures/tube4.svg");
    // The lock is set while tube 2's place is still lifted. Putting back must keep working then,
    // or the tube would hang in the air for good.
    flags->Write("OpenTestTubeBox", true);
    rack->TouchTubeRaise(2);
    EXPECT_EQ(Arrangement(), "3421");
    EXPECT_EQ(Shown(), "3421");
    EXPECT_FALSE(flags->Read("OnRaiseTestTube"));
    EXPECT_EQ(audio->played.back(), "sounds/put.wav");

    audio->played.clear();
    rack->TouchTube(1);  // locked: a standing tube stays where it is
    EXPECT_EQ(Shown(), "3421");
    EXPECT_FALSE(flags->Read("OnRaiseTestTube"));
    EXPECT_TRUE(audio->played.empty());
}

TEST_F(TestTubeTest, ASyncPutsALiftedTubeBack) {
    Rack("1324");
    rack->TouchTube(3);
    ASSERT_EQ(Shown(), "13^4");
    // Leaving and coming back brings about the sync that drops the tube in its old place.
    Move("Main");
    Move("Desk");
    EXPECT_EQ(Shown(), "1324");
    EXPECT_FALSE(flags->Read("OnRaiseTestTube"));
    // Had place 3 still counted as lifted, this touch would have given "1342".
    rack->TouchTube(4);  // no longer lifted: this lifts place 4 instead of swapping
    EXPECT_EQ(Arrangement(), "1324");
    EXPECT_EQ(Shown(), "132^");
}

TEST_F(TestTubeTest, ATubeNumberWithoutItsPictureOrChildIsReportedOnceAndNothingBreaks) {
    Rack("3421");
    // Tube 9 has neither a child to show nor a picture for the lifted look, so both lookups fail,
    // each with its own report.
    flags->Write("TestTube1", "9");
    Platform::LogCapture log;
    rack->Sync();
    rack->TouchTube(1);
    rack->TouchTubeRaise(1);
    // The second sync meets the missing child again, yet the counts below stay at one.
    rack->Sync();
    EXPECT_EQ(Shown(), "?421");
    EXPECT_EQ(log.Count("\"9\" の子がないよ"), 1);
    EXPECT_EQ(log.Count("\"9\" の絵がないよ"), 1);
    rack->TouchTube(1);
    rack->TouchTube(2);  // the unknown tube moves like any other
    // Place 1 holds 9 and place 2 holds 4, so the swap turns "9421" into "4921".
    EXPECT_EQ(Arrangement(), "4921");
}

}  // namespace
