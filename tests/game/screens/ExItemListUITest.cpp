/*
 * Checks how the strip of held items lays itself out and animates. Items are obtained, discarded
 * or selected through the room's item component, the clock is stepped, and the tests then read
 * positions, sizes, angles and children from the scene objects. Slots and ChildNames turn the
 * scene into plain lists that can be compared whole.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/screens/ScreenRoom.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"

using ScreenTest::ScreenRoom;
using Platform::SceneObject;

namespace {

// Positions along the strip of the held items, in obtaining order.
std::vector<int> Slots(const ScreenRoom& room, bool vertical = false) {
    std::vector<int> at;
    for (EG::ItemUnit* unit : room.items->GetOwnItems()) {
        // An item's place is its offset within the content; rounding to whole units keeps tiny
        // remainders of the animation out of the comparison.
        const Platform::Vec3 p = unit->GetObject()->localPosition;
        at.push_back(static_cast<int>(std::lround(vertical ? p.y : p.x)));
    }
    return at;
}

std::vector<std::string> ChildNames(const SceneObject* o) {
    std::vector<std::string> names;
    for (SceneObject* child : o->Children()) names.push_back(child->Name());
    return names;
}

TEST(ExItemListUITest, HeldItemsStandCentredAndAFourthPushesTheRowAndScrollsTheStrip) {
    ScreenRoom room;
    room.Init();
    for (const char* id : {"A", "B", "C"}) room.items->ObtainSilent(id, 1);
    room.Wait(1.1f);
    // Items stand 100 apart around zero, so n of them start at -(n - 1) * 50: three at -100, four
    // at -150. The content is n * 100 + 50 wide, here 350.
    EXPECT_EQ(Slots(room), (std::vector<int>{-100, 0, 100}));
    EXPECT_EQ(room.content->rectSize.x, 350);
    EXPECT_EQ(room.content->rectSize.y, 100);
    EXPECT_EQ(room.content->localPosition.x, 0) << "350 fits into the 400 strip";

    room.items->ObtainOne("D");
    room.Frames(1);
    SceneObject* icon = room.Icon("D");
    EXPECT_EQ(room.Item("D")->localPosition.x, 150) << "placed at the last slot at once";
    EXPECT_LT(icon->localScale.x, 0.2f);
    EXPECT_GT(icon->localEuler.z, 100) << "turned at first";
    room.Wait(1.1f);
    EXPECT_EQ(Slots(room), (std::vector<int>{-150, -50, 50, 150}));
    EXPECT_EQ(icon->localScale.x, 1);
    EXPECT_EQ(icon->localEuler.z, 0);
    EXPECT_EQ(room.content->rectSize.x, 450);
    // The content is 450 wide in a strip of 400; moving it 25 to the left lines up its right end,
    // where D stands, with the right end of the strip.
    EXPECT_EQ(room.content->localPosition.x, -25) << "half of the 50 overflow";
}

TEST(ExItemListUITest, AVerticalStripRunsTopDownAndScrollsUp) {
    ScreenRoom room;
    room.list->vertical = true;
    room.strip->rectSize = {100, 300};
    room.Init();
    for (const char* id : {"A", "B", "C"}) room.items->ObtainOne(id);
    room.Wait(1.1f);
    // Height grows upwards, so the first item has the largest y. The 350 content in a 300 strip
    // overflows by 50 and moves up by 25 to show its lower end.
    EXPECT_EQ(Slots(room, true), (std::vector<int>{100, 0, -100}));
    EXPECT_EQ(room.content->rectSize.y, 350);
    EXPECT_EQ(room.content->localPosition.y, 25);
    EXPECT_EQ(room.content->localPosition.x, 0);
}

TEST(ExItemListUITest, AFoundItemBurstsBehindItsIconAndTheBurstIsGoneAfterASecond) {
    ScreenRoom room;
    room.Init();
    room.items->ObtainOne("A");
    SceneObject* unit = room.Item("A");
    const std::vector<std::string> expected{"ObtainImg1", "ObtainImg2", "ObtainImg3", "ObtainImg4", "Select", "Icon"};
    EXPECT_EQ(ChildNames(unit), expected) << "layered 1 to 4 from the back, all behind the ring and the icon";
    SceneObject* fading = unit->FindChild("ObtainImg3");
    room.Wait(0.5f);
    EXPECT_GT(unit->FindChild("ObtainImg1")->localScale.x, 0.9f);
    EXPECT_LT(fading->GetComponent<Platform::Group>()->alpha, 0.5f);
    room.Wait(0.6f);
    EXPECT_EQ(ChildNames(unit), (std::vector<std::string>{"Select", "Icon"}));
}

TEST(ExItemListUITest, AnItemThatComesBackNeitherBurstsNorScrolls) {
    ScreenRoom room;
    room.Init();
    for (const char* id : {"A", "B", "C", "D"}) room.items->ObtainSilent(id, 1);
    room.Wait(1.1f);
    // 10 is neither 0 nor -25, the place the automatic scroll gives four items, so an unwanted
    // scroll would show.
    room.content->localPosition.x = 10;  // the player scrolled
    room.items->Discard("B", 1);
    room.Wait(0.6f);
    room.items->ObtainAgain("B", 1);
    EXPECT_EQ(room.Item("B")->FindChild("ObtainImg1"), nullptr);
    room.Wait(1.1f);
    EXPECT_EQ(room.content->localPosition.x, 10);
    EXPECT_EQ(Slots(room), (std::vector<int>{-150, -50, 50, 150}));
}

TEST(ExItemListUITest, DiscardingTheMiddleItemShrinksItWhileTheOthersCloseTheGap) {
    ScreenRoom room;
    room.Init();
    for (const char* id : {"A", "B", "C"}) room.items->ObtainSilent(id, 1);
    room.Wait(1.1f);
    SceneObject* b = room.Item("B");
    room.items->Discard("B", 1);
    room.Wait(0.25f);
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_LT(b->localScale.x, 0.1f);
    EXPECT_TRUE(ScreenRoom::LetsHitsPass(b)) << "its touch is off while it leaves";
    room.Wait(0.3f);
    EXPECT_FALSE(b->ActiveSelf());
    // The size is restored once the item is off, so the shrink leaves nothing behind for the next
    // time it is held.
    EXPECT_EQ(b->localScale.x, 1);
    room.Wait(0.5f);
    EXPECT_EQ(Slots(room), (std::vector<int>{-50, 50}));
    EXPECT_EQ(room.content->rectSize.x, 250);
}

TEST(ExItemListUITest, CopiesFanOutByTheAmountHeld) {
    ScreenRoom room;
    room.Init();
    auto* look = room.Item("E")->GetComponent<Quince::ExItemUnitUI>();
    auto shown = [&] {
        std::vector<int> at;
        for (SceneObject* copy : look->multipleObjs)
            if (copy->ActiveSelf()) at.push_back(static_cast<int>(copy->localPosition.x));
        return at;
    };
    EXPECT_EQ(shown(), std::vector<int>{}) << "none while not held";
    room.items->ObtainOne("E");
    room.items->ObtainOne("E");
    room.items->ObtainOne("E");
    room.Wait(0.6f);
    // Copies stand 30 apart around zero: three at 30, 0 and -30, two at 15 and -15. Those not
    // needed are inactive, and the lambda above skips them.
    EXPECT_EQ(shown(), (std::vector<int>{30, 0, -30}));
    room.items->Discard("E", 1);
    room.Wait(0.6f);
    EXPECT_EQ(shown(), (std::vector<int>{15, -15}));

    Platform::LogCapture log;
    room.items->ObtainSilent("E", 3);  // 5 held, three copies
    room.items->ObtainSilent("E", 1);
    room.Wait(0.6f);
    EXPECT_EQ(shown(), (std::vector<int>{30, 0, -30})) << "the copies there are, centred";
    // The amount held exceeds the copies twice, at 5 and then at 6, yet this is logged once.
    EXPECT_EQ(log.Count("コピー"), 1);
}

TEST(ExItemListUITest, TheRingPopsInWithAnOvershootKeepsTurningAndShrinksAway) {
    ScreenRoom room;
    room.Init();
    room.items->ObtainSilent("A", 1);
    room.items->Select("A");
    SceneObject* ring = room.Item("A")->FindChild("Select");
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->rectSize.x, 220);
    EXPECT_TRUE(ring->ActiveSelf());
    float largest = 0;
    // The 18 frames are 0.3 s; the peak lies among them and is gone at the end, so the largest
    // size is kept.
    for (int frame = 0; frame < 18; ++frame) {
        room.Frames(1);
        largest = std::max(largest, ring->localScale.x);
    }
    EXPECT_GT(largest, 1.02f) << "out-back overshoots";
    EXPECT_NEAR(ring->localScale.x, 1, 1e-4);

    const float before = ring->localEuler.z;
    room.Wait(7.5f);
    // std::remainder brings the difference into -180 to 180, so a wrapped angle does no harm: 270
    // reads as -90. At this rate a full turn takes 30 s.
    EXPECT_NEAR(std::remainder(ring->localEuler.z - before, 360.f), -90, 1) << "a quarter turn in 7.5 s";

    room.items->Deselect();
    room.Wait(0.15f);
    EXPECT_TRUE(ring->ActiveSelf());
    EXPECT_LT(ring->localScale.x, 0.5f);
    room.Wait(0.2f);
    EXPECT_FALSE(ring->ActiveSelf());
}

}  // namespace
