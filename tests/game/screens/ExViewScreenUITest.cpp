#include <gtest/gtest.h>

#include "game/screens/ScreenRoom.h"
#include "app/save/ViewData.h"
#include "platform/tween/Sequence.h"

using ScreenTest::ScreenRoom;
using Platform::SceneObject;

namespace {

float X(const SceneObject* o) { return o->localPosition.x; }

// A sideways move from Main: the old view leaves towards `leaveTo`, the new one comes
// in from the other side, both active until the slide ends 0.5 s later.
struct SlideCase {
    const char* name;
    bool right;
    const char* to;
    float leaveTo;
};
const SlideCase kSlides[] = {
    {"right move pushes Main out to the left", true, "Desk", -1024},
    {"left move pushes Main out to the right", false, "Shelf", 1024},
};

TEST(ExViewScreenUITest, SideMovesSlideBothViewsForHalfASecond) {
    for (const SlideCase& c : kSlides) {
        SCOPED_TRACE(c.name);
        ScreenRoom room;
        room.Init();
        SceneObject* main = room.View("Main");
        SceneObject* next = room.View(c.to);
        c.right ? room.views->MoveViewR(false) : room.views->MoveViewL(false);
        room.Frames(1);
        EXPECT_TRUE(main->ActiveSelf());
        EXPECT_TRUE(next->ActiveSelf());
        EXPECT_TRUE(ScreenRoom::LetsHitsPass(main)) << "the view sliding out lets taps through";
        EXPECT_FALSE(ScreenRoom::LetsHitsPass(next));
        EXPECT_NEAR(X(next), X(main) - c.leaveTo, 1) << "the two views move as one strip";

        room.Wait(0.25f);
        EXPECT_GT(std::abs(X(main)), 900) << "out-expo: most of the way after half the time";
        EXPECT_TRUE(main->ActiveSelf());

        room.Wait(0.26f);
        EXPECT_FALSE(main->ActiveSelf());
        EXPECT_EQ(X(main), 0) << "put back at its place once off";
        EXPECT_FALSE(ScreenRoom::LetsHitsPass(main)) << "catches taps again";
        EXPECT_TRUE(next->ActiveSelf());
        EXPECT_EQ(X(next), 0);
    }
}

TEST(ExViewScreenUITest, TheSlideEndsAtMinus1024BeforeItIsPutBack) {
    ScreenRoom room;
    room.Init();
    SceneObject* main = room.View("Main");
    float lastSeen = 0;
    room.views->MoveViewR(false);
    for (int frame = 0; frame < 40 && main->ActiveSelf(); ++frame) {
        lastSeen = X(main);
        room.Frames(1);
    }
    EXPECT_NEAR(lastSeen, -1024, 2) << "out-expo on its last frame";
    EXPECT_FALSE(main->ActiveSelf());
}

TEST(ExViewScreenUITest, ASecondMoveFinishesTheRunningSlideAtOnce) {
    ScreenRoom room;
    room.Init();
    room.Frames(1);
    const int idle = room.engine.Tweens().ActiveCount();  // the item rings turn forever
    room.views->MoveViewL(false);  // Main -> Shelf
    room.Wait(0.1f);
    room.views->MoveViewR(false);  // Shelf -> Main while the first still runs
    SceneObject* shelf = room.View("Shelf");
    SceneObject* main = room.View("Main");
    room.Frames(1);
    EXPECT_TRUE(shelf->ActiveSelf()) << "Shelf now slides out";
    EXPECT_TRUE(ScreenRoom::LetsHitsPass(shelf));
    EXPECT_FALSE(ScreenRoom::LetsHitsPass(main)) << "the first slide ended and gave Main its hits back";
    room.Wait(0.6f);
    EXPECT_FALSE(shelf->ActiveSelf());
    EXPECT_TRUE(main->ActiveSelf());
    EXPECT_EQ(X(main), 0);
    EXPECT_EQ(X(shelf), 0);
    EXPECT_EQ(room.engine.Tweens().ActiveCount(), idle);
}

TEST(ExViewScreenUITest, TheFigureStandsOnlyInMainViews) {
    ScreenRoom room;
    room.Init();
    ASSERT_TRUE(room.player->ActiveSelf());
    struct Step {
        const char* to;  // "BACK" for the back move
        bool figure;
    };
    const Step steps[] = {
        {"Desk", true},     // a side move leaves it as it is
        {"Drawer", false},  // forward into a close-up without side neighbours
        {"Box", false},
        {"BACK", false},    // back into another close-up: left as it was
        {"BACK", true},     // back into Desk, which has a left neighbour
        {"Box", false},
        {"Desk", true},     // forward into a view with a neighbour
    };
    for (const Step& step : steps) {
        room.views->MoveViewTo(step.to);
        room.Wait(0.6f);
        EXPECT_EQ(room.player->ActiveSelf(), step.figure) << "after moving to " << step.to;
    }
}

TEST(ExViewScreenUITest, AContinuedGameInACloseUpStartsWithoutTheFigure) {
    ScreenRoom room;
    Ember::ViewData saved(1);
    saved.data = Ember::StringPair{"Drawer", "Desk"};
    saved.Save(room.data.Store());
    EG::GameDefaults::Set(true, 1);
    room.Init();
    EXPECT_TRUE(room.View("Drawer")->ActiveSelf());
    EXPECT_FALSE(room.View("Main")->ActiveSelf());
    EXPECT_FALSE(room.player->ActiveSelf());
}

TEST(ExViewScreenUITest, EachSideMovePlaysItsFigureMotionAndFinishesTheLastOne) {
    ScreenRoom room;
    DT::Motion hop(room.player);
    hop.isGlobal = false;
    hop.xyz = {0, 40, 0};
    hop.duration = 0.4f;
    room.viewScreen->playerLeftMove.motions = {hop};
    hop.xyz = {0, 10, 0};
    room.viewScreen->playerRightMove.motions = {hop};
    room.Init();

    room.views->MoveViewR(false);
    room.Wait(0.1f);
    const float partWay = room.player->localPosition.y;
    EXPECT_GT(partWay, 0);
    EXPECT_LT(partWay, 10);
    room.views->MoveViewL(false);  // the right hop jumps to its end, then the left one starts
    room.Wait(0.5f);
    EXPECT_NEAR(room.player->localPosition.y, 50, 0.01);
}

}  // namespace
