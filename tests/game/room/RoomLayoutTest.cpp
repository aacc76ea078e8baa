// The tall-screen rule of the room's menu and layout (a height / width of exactly 2.0
// is tall, one pixel less is not), and the tips that open by themselves only once.
#include <gtest/gtest.h>

#include "app/viewer/Viewer.h"
#include "game/room/GameMenu.h"
#include "game/room/RoomSceneInit.h"
#include "game/room/RoomSceneResizer.h"
#include "game/room/TallScreen.h"
#include "game/settings/GameTips.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Platform::SceneObject;
using Platform::Vec3;

struct ScreenCase { int width, height; bool tall; };
const ScreenCase kScreens[] = {
    {1080, 2160, true},   // exactly 2.0
    {1080, 2159, false},  // just below
    {1080, 1920, false},
    {1080, 2400, true},
    {720, 1440, true},
};

// A fresh scene for each row, with the size set before Init, so no row inherits the form chosen
// for another. Header and menu button are opposites: 2160 / 1080 = 2.0 shows the header and hides
// the button, while 2159 / 1080 is about 1.999 and does the reverse.
TEST(TallLayout, MenuFormFollowsTheScreenRatio) {
    for (const ScreenCase& c : kScreens) {
        AppTest::LiveScene live;
        live.engine.Screen().SetScreen(c.width, c.height);
        auto* menu = live.layer->AddComponent<Quince::GameMenu>();
        menu->header = live.layer->CreateChild("Header");
        menu->menuBtn = live.layer->CreateChild("MenuButton");
        menu->Init();
        EXPECT_EQ(menu->header->ActiveSelf(), c.tall) << c.width << "x" << c.height;
        EXPECT_EQ(menu->menuBtn->ActiveSelf(), !c.tall) << c.width << "x" << c.height;
    }
}

TEST(TallLayout, ResizerShiftsEachPartOnceAndOnlyOnTallScreens) {
    for (const ScreenCase& c : kScreens) {
        AppTest::LiveScene live;
        live.engine.Screen().SetScreen(c.width, c.height);
        auto* resizer = live.layer->AddComponent<Quince::RoomSceneResizer>();
        SceneObject* parts[7];
        for (int i = 0; i < 7; ++i) {
            parts[i] = live.layer->CreateChild("Part" + std::to_string(i));
            // A start other than zero tells a shift from an absolute position: on a tall screen
            // the first part must go from 20 to 20 - 100 = -80, not to -100.
            parts[i]->localPosition = {10, 20, 0};
        }
        resizer->escGameRoot = parts[0];
        resizer->menuBg2 = parts[1];
        resizer->roomSwitchBtn = parts[2];
        resizer->menuHeader = parts[3];
        resizer->itemDetailWindow = parts[4];
        resizer->hintWindow = parts[5];
        resizer->info = parts[6];
        resizer->Resize();
        resizer->Resize();  // a second call moves nothing further
        // One shift per part, in the order the parts were assigned above. The last one also moves
        // sideways, from (10, 20) to (110, 36); had the second Resize added its shift again, it
        // would stand at (210, 52).
        const Vec3 shifts[7] = {{0, -100, 0}, {0, -100, 0}, {0, 30, 0}, {0, 58, 0},
                                {0, 16, 0},   {0, 16, 0},   {100, 16, 0}};
        for (int i = 0; i < 7; ++i) {
            const Vec3 expected = c.tall ? Vec3{10 + shifts[i].x, 20 + shifts[i].y, 0} : Vec3{10, 20, 0};
            EXPECT_FLOAT_EQ(parts[i]->localPosition.x, expected.x) << c.width << "x" << c.height << " part " << i;
            EXPECT_FLOAT_EQ(parts[i]->localPosition.y, expected.y) << c.width << "x" << c.height << " part " << i;
        }
    }
}

// The room initialiser on an inactive object: its room set-up does not run, only the tips.
class TipsOnce : public ::testing::Test {
protected:
    TipsOnce() {
        SceneObject* room = live.layer->CreateChild("Room");
        // This has to come before AddComponent; on an active object the room set-up could start.
        room->SetActive(false);
        init = room->AddComponent<Quince::RoomSceneInit>();
        SceneObject* panel = live.layer->CreateChild("TipsPanel");
        viewer = panel->AddComponent<Ember::Viewer>();
        viewer->Init(nullptr);
        tips = panel->AddComponent<Quince::GameTips>();
        tips->tipsViewer = viewer;
        tips->Init();
        init->gameTips = tips;
    }
    Platform::Preferences& Prefs() { return live.engine.Prefs(); }

    AppTest::LiveScene live;
    Quince::RoomSceneInit* init = nullptr;
    Ember::Viewer* viewer = nullptr;
    Quince::GameTips* tips = nullptr;
};

TEST_F(TipsOnce, OpenOnTheFirstEntryOnly) {
    ASSERT_FALSE(Prefs().HasKey(Quince::RoomSceneInit::SHOW_TIPS));
    init->ShowTipsOnce();
    EXPECT_TRUE(viewer->IsOn());
    // The fallback of -1 differs from both 0 and 1, so the check fails if nothing was stored at
    // all.
    EXPECT_EQ(Prefs().GetInt(Quince::RoomSceneInit::SHOW_TIPS, -1), 1);
    // Closed by hand, so that an open viewer after the second call could only come from that call.
    viewer->DisplayOff();
    init->ShowTipsOnce();  // the next game, or the other room
    EXPECT_FALSE(viewer->IsOn());
    EXPECT_EQ(Prefs().GetInt(Quince::RoomSceneInit::SHOW_TIPS, -1), 1);
}

TEST_F(TipsOnce, StoredZeroStillOpensAndAnyOtherValueDoesNot) {
    struct Case { int stored; bool opens; };
    // Zero counts as not shown yet, like a missing key. The 5 rules out a test for "not 1", and
    // the -1 rules out a test for "below 1".
    const Case cases[] = {{0, true}, {1, false}, {5, false}, {-1, false}};
    for (const Case& c : cases) {
        Prefs().SetInt(Quince::RoomSceneInit::SHOW_TIPS, c.stored);
        // The row before may have left the viewer open, as the zero row does, so it is put out of
        // sight before each call.
        viewer->VisibleOff();
        init->ShowTipsOnce();
        EXPECT_EQ(viewer->IsOn(), c.opens) << c.stored;
    }
}

TEST_F(TipsOnce, ARoomWithoutTipsOnlyMarksThemShown) {
    // Without tips the call must pass over the null pointer and still store the mark, so a room
    // with tips entered later does not open them by itself.
    init->gameTips = nullptr;
    init->ShowTipsOnce();
    EXPECT_EQ(Prefs().GetInt(Quince::RoomSceneInit::SHOW_TIPS, -1), 1);
    EXPECT_FALSE(viewer->IsOn());
}

}  // namespace
