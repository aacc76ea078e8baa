/*
 * Tests two displays of a pager's value, one that slides numbered pages and one that turns knobs.
 * The display and an Ember::Pager sit on one object, and Init is called once the settings are in
 * place; after that the tests step or reset the pager, wait, and read positions or angles from the
 * scene. Steps and resets also arrive while a step is still running, since an interrupted
 * animation must not leave the display between two values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/pager/Pager.h"
#include "app/touch/ETButton.h"
#include "game/pager/DTDialMovePagerUI.h"
#include "game/pager/DTRotationPagerUI.h"
#include "platform/log/Log.h"

using namespace Quince;
using Platform::SceneObject;

namespace {

// A page dial of ten pages "0".."9" on a pager from 0, one second a step, linear.
class DialMoveTest : public ::testing::Test {
protected:
    // Call this once, before using the pager. Pages and buttons are attached before Init, because
    // Init already shows the first value. Ten pages are made whatever the amount, so a larger
    // amount gives values without a page.
    void Build(bool repeat, int amount = 10) {
        dial = live.layer->CreateChild("Dial");
        ui = dial->AddComponent<DTDialMovePagerUI>();
        pager = dial->AddComponent<Ember::Pager>();
        pager->repeat = repeat;
        pager->amount = amount;
        SceneObject* pages = dial->CreateChild("Pages");
        for (int i = 0; i < 10; ++i) pages->CreateChild(std::to_string(i));
        ui->pagerRoot = pages;
        for (auto [group, name] : {std::pair{&ui->backBtn, "Back"}, std::pair{&ui->nextBtn, "Next"}}) {
            SceneObject* button = live.Rect(name);
            group->touch = button->AddComponent<Ember::ETButton>();
        }
        pager->Init(nullptr);
    }
    // The pages that are on, by name, with their heights: "1@0 2@50".
    std::string Shown() const {
        // Pages come in child order and not in the order they were shown, so a step from 1 to 0
        // also reads 0 first. Heights are rounded before the cast, which alone would cut -49.99 to
        // -49.
        std::string shown;
        for (SceneObject* page : ui->pagerRoot->Children())
            if (page->ActiveSelf())
                shown += (shown.empty() ? "" : " ") + page->Name() + "@" +
                         std::to_string(static_cast<int>(std::lround(page->localPosition.y)));
        return shown;
    }
    // Hidden pages, which Shown leaves out, are included: a page switched off after sliding down
    // has to be back at zero as well.
    bool AllPagesAtRest() const {
        for (SceneObject* page : ui->pagerRoot->Children())
            if (!(page->localPosition == Platform::Vec3{})) return false;
        return true;
    }
    bool Visible(const char* button) const { return live.layer->FindChild(button)->ActiveSelf(); }

    AppTest::LiveScene live;
    SceneObject* dial = nullptr;
    DTDialMovePagerUI* ui = nullptr;
    Ember::Pager* pager = nullptr;
};

TEST_F(DialMoveTest, AStepSlidesTheOldPageDownAndTheNewInFromAbove) {
    Build(/*repeat=*/true);
    EXPECT_EQ(Shown(), "0@0");
    pager->PageNext(1);
    live.Wait(0.5f);
    // Half of the linear second has gone, so each page is halfway along a path of 100: the old one
    // from 0 to -100, the new one from 100 to 0.
    EXPECT_EQ(Shown(), "0@-50 1@50");
    live.Wait(0.6f);
    EXPECT_EQ(Shown(), "1@0");
    EXPECT_TRUE(AllPagesAtRest());

    pager->PageBack(1);
    pager->PageBack(1);  // wraps to 9, sliding the same way
    live.Wait(0.5f);
    EXPECT_EQ(Shown(), "0@-50 9@50") << "the first back step was completed at once";
    live.Wait(0.6f);
    EXPECT_EQ(Shown(), "9@0");
    EXPECT_TRUE(AllPagesAtRest());
}

TEST_F(DialMoveTest, QuickStepsAndResetsLeaveOnePageAtRest) {
    Build(/*repeat=*/true);
    pager->PageNext(1);
    live.Wait(0.2f);
    pager->PageNext(1);
    live.Wait(1.1f);
    EXPECT_EQ(Shown(), "2@0");
    EXPECT_TRUE(AllPagesAtRest());

    pager->PageNext(1);
    live.Wait(0.3f);
    pager->ResetDial(7);  // mid-step
    // The reset shows at once, without a frame. The second look, after more than a full step,
    // proves that the interrupted slide does not move the pages later.
    EXPECT_EQ(Shown(), "7@0");
    live.Wait(1.1f);
    EXPECT_EQ(Shown(), "7@0");
    EXPECT_TRUE(AllPagesAtRest());
}

TEST_F(DialMoveTest, AValueWithoutAPageIsLoggedOnceAndShowsNone) {
    Build(/*repeat=*/true, /*amount=*/12);  // values 10 and 11 have no page
    Platform::LogCapture log;
    pager->ResetDial(9);
    pager->PageNext(1);
    live.Wait(1.1f);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(ui->currentPage, nullptr);
    pager->PageNext(1);
    live.Wait(1.1f);
    // By now 10 and 11 have both lacked a page, yet there is one entry: the message is not
    // repeated for the second value.
    EXPECT_EQ(log.Count("ページ"), 1);
    EXPECT_TRUE(AllPagesAtRest());
}

TEST_F(DialMoveTest, ButtonsAtTheEndsFollowDisableOnEnd) {
    Build(/*repeat=*/false);
    EXPECT_FALSE(Visible("Back"));
    EXPECT_TRUE(Visible("Next"));
    pager->PageNext(1);
    EXPECT_TRUE(Visible("Back"));
    ui->disableOnEnd = false;
    // 9 is the last of the ten values, where Next would be hidden just as Back was at 0.
    pager->ResetDial(9);
    EXPECT_TRUE(Visible("Next")) << "without disableOnEnd the buttons stay";
}

TEST(DialMoveNoRootTest, WithoutPagesNothingHappens) {
    AppTest::LiveScene live;
    SceneObject* dial = live.layer->CreateChild("Dial");
    auto* ui = dial->AddComponent<DTDialMovePagerUI>();
    ui->ShowDefaultPage(3);
    ui->PageNext(4, 1);
    live.Wait(0.5f);
    EXPECT_EQ(ui->currentPage, nullptr);
    // Not even an idle tween may be started when there is no page to move.
    EXPECT_EQ(live.engine.Tweens().ActiveCount(), 0);
}

// A rotation dial turning two knobs, on a pager of `amount` values from 0.
struct RotationDial {
    RotationDial(int amount, bool repeat, DTRotationPagerUI::Axis axis = DTRotationPagerUI::Axis::Z,
                 bool reverse = false) {
        SceneObject* dial = live.layer->CreateChild("Dial");
        ui = dial->AddComponent<DTRotationPagerUI>();
        pager = dial->AddComponent<Ember::Pager>();
        pager->amount = amount;
        pager->repeat = repeat;
        ui->axis = axis;
        ui->reverse = reverse;
        // The null entry has to be skipped without ending the loop: the tests also read the knob
        // behind it, at index 2.
        ui->targetObjs = {dial->CreateChild("Knob"), nullptr, dial->CreateChild("Knob2")};
        pager->Init(nullptr);
    }
    Platform::Vec3 Angles(int i = 0) const { return ui->targetObjs[i == 0 ? 0 : 2]->localEuler; }

    AppTest::LiveScene live;
    DTRotationPagerUI* ui = nullptr;
    Ember::Pager* pager = nullptr;
};

TEST(RotationDialTest, DefaultPageSetsWholeStepsAboutTheAxis) {
    struct Case {
        const char* name;
        int amount;
        DTRotationPagerUI::Axis axis;
        bool reverse;
        Platform::Vec3 angles;  // of ShowDefaultPage(3)
    };
    // One step is 360 / amount in whole degrees: 360 / 10 = 36 and 3 * 36 = 108, or 360 - 108 =
    // 252 in reverse. With seven values 360 / 7 is cut to 51, which gives 153. An amount of 0 must
    // not reach the division.
    const Case cases[] = {
        {"ten values", 10, DTRotationPagerUI::Axis::Z, false, {0, 0, 108}},
        {"reverse", 10, DTRotationPagerUI::Axis::Z, true, {0, 0, 252}},
        {"seven values step 51 whole degrees", 7, DTRotationPagerUI::Axis::Z, false, {0, 0, 153}},
        {"about x", 10, DTRotationPagerUI::Axis::X, false, {108, 0, 0}},
        {"no values turn nothing", 0, DTRotationPagerUI::Axis::Y, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotationDial dial(c.amount, false, c.axis, c.reverse);
        dial.ui->targetObjs[0]->localEuler = {5, 5, 5};  // the other axes are cleared
        dial.ui->ShowDefaultPage(3);
        EXPECT_EQ(dial.Angles(0), c.angles);
        EXPECT_EQ(dial.Angles(2), c.angles);
    }
}

TEST(RotationDialTest, StepsTurnFromWhereTheDialIs) {
    struct Case {
        const char* name;
        bool reverse;
        int from;
        bool next;
        float start, end;
    };
    // The end is not brought back into one turn: from 9, at 324, a step on ends at 360, since a
    // turn to 0 would run back through the whole dial. In the same way 0 goes to -36 and not to
    // 324.
    const Case cases[] = {
        {"next turns one step on", false, 3, true, 108, 144},
        {"next in reverse turns back", true, 3, true, 252, 216},
        {"back turns one step back", false, 3, false, 108, 72},
        {"wrap from 9 to 0 keeps going forward", false, 9, true, 324, 360},
        {"wrap from 0 to 9 keeps going back", false, 0, false, 0, -36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotationDial dial(10, /*repeat=*/true, DTRotationPagerUI::Axis::Z, c.reverse);
        dial.pager->ResetDial(c.from);
        EXPECT_FLOAT_EQ(dial.Angles().z, c.start);
        c.next ? dial.pager->PageNext(1) : dial.pager->PageBack(1);
        dial.live.Wait(0.05f);
        const float part = dial.Angles().z;
        EXPECT_TRUE(part != c.start && part != c.end) << "out-expo is part way after 0.05 s: " << part;
        dial.live.Wait(0.2f);
        EXPECT_NEAR(dial.Angles(0).z, c.end, 1e-3);
        EXPECT_NEAR(dial.Angles(2).z, c.end, 1e-3);
    }
}

TEST(RotationDialTest, QuickStepsNeverStopBetweenTwoValues) {
    RotationDial dial(10, true);
    dial.pager->PageNext(1);
    dial.live.Frames();
    dial.pager->PageNext(1);
    dial.pager->PageNext(1);
    dial.live.Wait(0.3f);
    // Three steps of 36 make 108, although the first two were cut short. Adding 36 to an angle
    // caught mid-turn would miss it.
    EXPECT_NEAR(dial.Angles().z, 108, 1e-3);
    dial.pager->PageNext(1);
    dial.live.Frames(2);
    // The turn interrupted here was heading for 4 * 36 = 144; the reset has to win with 5 * 36 =
    // 180.
    dial.pager->ResetDial(5);
    dial.live.Wait(0.3f);
    EXPECT_NEAR(dial.Angles().z, 180, 1e-3) << "the reset is not carried off by the turn it interrupted";
}

}  // namespace
