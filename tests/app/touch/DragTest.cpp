/*
 * Checks a draggable knob confined to a tray, with a second object linked to its movement. The
 * fixture builds both and wakes the drag only once its settings are in place; Drag() then plays a
 * press, stepped moves and a release through the input. Pointer positions are screen pixels while
 * object positions are layout units, so expectations convert with UnitsPerPixel() and flip y.
 */
#include <gtest/gtest.h>

#include "app/touch/ETDrag.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::SceneObject;
using Platform::Vec2;

namespace {

class DragTest : public ::testing::Test {
protected:
    DragTest() {
        // A 400 x 400 tray around the origin with a 100 x 100 knob: the knob's centre may
        // go from (-150, 150) to (150, -150).
        tray_ = live_.layer->CreateChild("Tray");
        tray_->hasRect = true;
        tray_->rectSize = {400, 400};
        knob_ = live_.Rect("Knob", {0, 0}, {100, 100});
        follower_ = live_.layer->CreateChild("Follower");
        knob_->SetActive(false);  // so that the drag is created with its settings in place
        drag_ = knob_->AddComponent<ETDrag>();
        drag_->setRange = true;
        drag_->refRect = tray_;
        drag_->linkObjects = {{follower_, 0.5f}};
        knob_->SetActive(true);
    }

    // Presses on the knob, moves by (dx, dy) screen pixels in steps, and releases.
    void Drag(float dx, float dy) {
        // The knob is grabbed at its current centre, so consecutive drags add up.
        Vec2 from = live_.Centre(*knob_);
        live_.engine.Input().Down(from);
        live_.Frames();
        // Ten equal steps, the last reaching the full distance, with frames run after each so that
        // the drag follows intermediate positions.
        for (int i = 1; i <= 10; ++i) {
            live_.engine.Input().Move({from.x + dx * i / 10, from.y + dy * i / 10});
            live_.Frames();
        }
        live_.engine.Input().Up({from.x + dx, from.y + dy});
        live_.Frames();
    }
    float UnitsPerPixel() { return 1 / live_.engine.Screen().PixelsPerUnit(); }

    AppTest::LiveScene live_;
    SceneObject* tray_;
    SceneObject* knob_;
    SceneObject* follower_;
    ETDrag* drag_;
};

}  // namespace

TEST_F(DragTest, RangeComesFromTheRectangleAndTheObjectSize) {
    // Half the tray minus half the knob: 200 - 50 = 150. The begin point is the top left corner
    // and the end point the bottom right.
    EXPECT_EQ(drag_->beginRangePoint, (Vec2{-150, 150}));
    EXPECT_EQ(drag_->endRangePoint, (Vec2{150, -150}));
}

TEST_F(DragTest, TheGrabbedPointFollowsThePointerInsideTheRange) {
    int downs = 0, ups = 0;
    drag_->AddOnPointerDownAction([&] { ++downs; });
    drag_->AddOnPointerUpAction([&] { ++ups; });
    Drag(50, -30);  // screen y grows downwards
    EXPECT_NEAR(knob_->localPosition.x, 50 * UnitsPerPixel(), 0.01f);
    EXPECT_NEAR(knob_->localPosition.y, 30 * UnitsPerPixel(), 0.01f);
    EXPECT_FALSE(drag_->onDrag);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

TEST_F(DragTest, FarDragsStopAtTheRangeAndTheLinkMovesByItsRatio) {
    Drag(-2000, 0);
    EXPECT_FLOAT_EQ(knob_->localPosition.x, -150) << "far left stops at the begin x";
    EXPECT_FLOAT_EQ(follower_->localPosition.x, -75) << "ratio 0.5 moves half as far";
    // Starts from where the first drag stopped, so x must still be at its limit while y runs to
    // its own.
    Drag(0, 2000);
    EXPECT_FLOAT_EQ(knob_->localPosition.y, -150) << "far down stops at the end y";
    EXPECT_FLOAT_EQ(knob_->localPosition.x, -150);
    EXPECT_FLOAT_EQ(follower_->localPosition.y, -75);
}

TEST_F(DragTest, NoMovementAfterTheRelease) {
    Drag(40, 0);
    Platform::Vec3 at = knob_->localPosition;
    // The pointer moves with nothing pressed; a drag that missed the release would follow it.
    live_.engine.Input().Move({5, 5});
    live_.Frames(3);
    EXPECT_EQ(knob_->localPosition, at);
}
