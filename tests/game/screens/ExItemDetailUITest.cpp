/*
 * Checks what the item window does when one close-up replaces another. The old one shrinks and
 * lets touches through while the new one pops in with an overshoot, and afterwards the old one is
 * switched off with its full size restored. Both tests run on a ScreenRoom in which A and B are
 * already held, and they step its clock to look at the animation part way.
 */
#include <gtest/gtest.h>

#include "game/screens/ScreenRoom.h"

using ScreenTest::ScreenRoom;
using Platform::SceneObject;

namespace {

class ExItemDetailUITest : public ::testing::Test {
protected:
    void SetUp() override {
        room.Init();
        room.items->ObtainSilent("A", 1);
        room.items->ObtainSilent("B", 1);
        room.Wait(1.1f);
    }
    ScreenRoom room;
};

TEST_F(ExItemDetailUITest, SwitchingItemsShrinksTheOldCloseUpAndPopsTheNewOneIn) {
    room.detail->OpenDetail("A", true);
    SceneObject* a = room.Close("A");
    SceneObject* b = room.Close("B");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->localScale.x, 1);

    room.detail->OpenDetail("B", true);
    EXPECT_TRUE(room.detail->IsOn()) << "the window stays open";
    EXPECT_TRUE(ScreenRoom::LetsHitsPass(a));
    EXPECT_FALSE(ScreenRoom::LetsHitsPass(b));
    float largestB = 0;
    for (int frame = 0; frame < 6; ++frame) {
        room.Frames(1);
        // The overshoot passes within a few frames, so the peak is gathered as time runs; the end
        // value alone would be 1.
        largestB = std::max(largestB, b->localScale.x);
        EXPECT_TRUE(a->ActiveSelf());
    }
    EXPECT_LT(a->localScale.x, 0.1f) << "out-expo: nearly gone after 0.1 s";
    room.Wait(0.15f);
    largestB = std::max(largestB, b->localScale.x);
    EXPECT_GT(largestB, 1.02f) << "out-back overshoots";
    EXPECT_NEAR(b->localScale.x, 1, 1e-4);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->localScale.x, 1) << "back at its size for the next opening";
    EXPECT_FALSE(ScreenRoom::LetsHitsPass(a));
    EXPECT_TRUE(b->ActiveSelf());
}

TEST_F(ExItemDetailUITest, ReopeningDuringASwitchShowsTheCloseUpWhole) {
    room.detail->OpenDetail("A", true);
    room.detail->OpenDetail("B", true);  // A starts shrinking, B popping
    room.Frames(2);
    room.detail->CloseDetail(false);
    room.detail->OpenDetail("A", true);  // A's shrink must not switch it off now
    room.Frames(1);
    // Long enough for the shrink begun before the close to have ended; had it survived, A would
    // now be off.
    room.Wait(0.3f);
    SceneObject* a = room.Close("A");
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->localScale.x, 1);
    EXPECT_FALSE(ScreenRoom::LetsHitsPass(a));
    EXPECT_FALSE(room.Close("B")->ActiveSelf());
    EXPECT_EQ(room.Close("B")->localScale.x, 1);
}

}  // namespace
