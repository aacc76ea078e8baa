/*
 * Drives taps through a real engine and checks which pointer events reach a component and in what
 * order. The fixture builds one scene with a canvas layer and a button, and the component on that
 * button writes a letter per event into a string. A tap is a press and a release with a frame run
 * after each, and the tests compare the string after changing what lies over, under or around the
 * button.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Image.h"

using namespace Platform;

namespace {

// One letter per event makes the order of a whole tap readable as one string: "EDUCX" is enter,
// down, up, click, exit.
struct Recorder : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler, PointerEnterHandler, PointerExitHandler {
    void OnPointerDown(const PointerEvent&) override { log += "D"; }
    void OnPointerUp(const PointerEvent&) override { log += "U"; }
    void OnPointerClick(const PointerEvent&) override { log += "C"; }
    void OnPointerEnter(const PointerEvent&) override { log += "E"; }
    void OnPointerExit(const PointerEvent&) override { log += "X"; }
    std::string log;
};

class PointerInputTest : public ::testing::Test {
protected:
    // The raw pointers are taken before the scene moves into the engine. Moving the unique_ptr
    // leaves the scene itself where it is, so they stay good while the engine keeps the scene.
    PointerInputTest() : engine_(EngineServices{}) {
        auto scene = std::make_unique<Scene>("S");
        layer_ = scene->CreateRoot("Layer");
        layer_->AddComponent<Canvas>();
        tester_ = layer_->AddComponent<HitTester>();
        button_ = MakeRect(layer_, "Button", {0, 0}, {200, 100});
        recorder_ = button_->AddComponent<Recorder>();
        engine_.Scenes().AddScene(std::move(scene));
    }
    SceneObject* MakeRect(SceneObject* parent, const char* name, Vec2 pos, Vec2 size) {
        SceneObject* o = parent->CreateChild(name);
        o->hasRect = true;
        o->localPosition = {pos.x, pos.y, 0};
        o->rectSize = size;
        o->AddComponent<Image>();
        return o;
    }
    // The press gets a frame of its own before the release is sent, so the two are handled one
    // after the other.
    void Tap(Vec2 downPx, Vec2 upPx) {
        engine_.Input().Down(downPx);
        engine_.Frame(1 / 60.f);
        engine_.Input().Up(upPx);
        engine_.Frame(1 / 60.f);
    }
    Vec2 Centre() { return engine_.Input().ScreenCenterOf(*button_); }

    Engine engine_;
    SceneObject* layer_;
    HitTester* tester_;
    SceneObject* button_;
    Recorder* recorder_;
};

}  // namespace

TEST_F(PointerInputTest, TapOnControlEntersPressesReleasesClicksAndLeaves) {
    Tap(Centre(), Centre());
    EXPECT_EQ(recorder_->log, "EDUCX");
}

TEST_F(PointerInputTest, ReleaseOutsideIsNoClick) {
    // (5, 5) is off the button. The pressed button still gets its up and exit, but the click needs
    // the release over it too.
    Tap(Centre(), {5, 5});
    EXPECT_EQ(recorder_->log, "EDUX");
}

TEST_F(PointerInputTest, EventsGoToTheNearestHandlerUpTheParents) {
    // The icon has an image but no pointer handler, so it takes the hit while the events go to the
    // recorder on its parent.
    SceneObject* icon = MakeRect(button_, "Icon", {0, 0}, {50, 50});
    EXPECT_EQ(engine_.Input().HitTest({0, 0}), icon);
    Tap(Centre(), Centre());
    EXPECT_EQ(recorder_->log, "EDUCX");
}

TEST_F(PointerInputTest, CoveringElementTakesTheTapAndSwitchesStopHits) {
    // Created after the button under the same parent, so it is drawn over it.
    SceneObject* cover = MakeRect(layer_, "Cover", {0, 0}, {1024, 2000});
    Tap(Centre(), Centre());
    EXPECT_EQ(recorder_->log, "") << "the cover is drawn over the button";

    cover->AddComponent<Group>()->blocksHits = false;
    Tap(Centre(), Centre());
    EXPECT_EQ(recorder_->log, "EDUCX") << "a group that lets hits pass";

    recorder_->log.clear();
    tester_->SetOn(false);
    Tap(Centre(), Centre());
    EXPECT_EQ(recorder_->log, "") << "a switched-off hit tester";
}

TEST_F(PointerInputTest, LaterLayerBySortOrderIsOnTop) {
    auto scene = std::make_unique<Scene>("Over");
    SceneObject* over = scene->CreateRoot("Over");
    // The sheet is big enough to hide the button, so the tap gets through only because -1 puts
    // this canvas below the first one.
    over->AddComponent<Canvas>()->sortOrder = -1;
    over->AddComponent<HitTester>();
    MakeRect(over, "Sheet", {0, 0}, {1024, 2000});
    engine_.Scenes().AddScene(std::move(scene));
    Tap(Centre(), Centre());
    EXPECT_EQ(recorder_->log, "EDUCX") << "a layer with a lower sort order is drawn below";
}
