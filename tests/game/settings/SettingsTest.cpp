// The settings panel against the preference store and the program's volume, the
// volume bar's knob, and the tips panel that always opens at its first page.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/audio/Audio.h"
#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "app/touch/ETDrag.h"
#include "app/viewer/Viewer.h"
#include "game/settings/GameConfig.h"
#include "game/settings/GameTips.h"
#include "game/settings/VolumeBar.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Platform::SceneObject;
using Quince::GameConfig;
using Quince::VolumeBar;

// A settings panel as the rooms have it: a toggle pair (On is audioOnBtn), a 400-wide
// bar with its knob, the room's audio with a sample sound.
class SettingsPanel : public ::testing::Test {
protected:
    // Kept out of the constructor so that a test can write preferences first. config->Init() is
    // also left to the test, because that is the call that reads or creates the stored settings.
    void Build() {
        audio = live.layer->CreateChild("Audio")->AddComponent<Ember::Audio>();
        SceneObject* panel = live.Rect("ConfigPanel", {}, {1024, 1800});
        viewer = panel->AddComponent<Ember::Viewer>();
        off = live.Rect("Off", {200, 300}, {200, 100}, panel)->AddComponent<Ember::Swapper>();
        on = live.Rect("On", {200, 300}, {200, 100}, panel)->AddComponent<Ember::Swapper>();
        off->isOff = true;
        // Each side must know the other, so the pair is registered both ways. Both have the same
        // rect, so only the active one tells which side is showing.
        off->RegistarPair(on);
        on->RegistarPair(off);
        SceneObject* barObject = live.Rect("Bar", {0, 0}, {400, 20}, panel);
        knob = live.Rect("Knob", {}, {80, 80}, barObject);
        knob->AddComponent<Ember::ETDrag>();
        bar = barObject->AddComponent<VolumeBar>();
        bar->knob = knob;
        config = panel->AddComponent<GameConfig>();
        config->audio = audio;
        config->viewer = viewer;
        config->audioOnBtn = on;
        config->audioVolumeBar = bar;
        // The last field is the ID that SampleStarted() looks for; the two have to match.
        config->testAudio = {nullptr, {"sounds/se_volume_test.wav"}, "volume_test"};
        for (Ember::BaseSceneInitTarget* target : std::vector<Ember::BaseSceneInitTarget*>{viewer, off, on})
            target->Init(nullptr);
        // The list of started sounds is static and shared by all tests in the process, so
        // leftovers are dropped before anything is counted.
        Ember::Audio::ClearStarted();
    }
    Platform::Preferences& Prefs() { return live.engine.Prefs(); }
    float Master() const { return live.output->master; }
    // Reading empties the list, so each call reports only what started since the previous call or
    // Build().
    bool SampleStarted() {
        const auto& started = Ember::Audio::Started();
        const bool found = std::find(started.begin(), started.end(), "volume_test") != started.end();
        Ember::Audio::ClearStarted();
        return found;
    }
    // The toggle as a finger uses it: the shown side is tapped.
    void TapToggle() { live.Tap(*(on->GetObject()->ActiveSelf() ? on : off)->GetObject()); }

    AppTest::LiveScene live;
    Ember::Audio* audio = nullptr;
    Ember::Viewer* viewer = nullptr;
    Ember::Swapper* on = nullptr;
    Ember::Swapper* off = nullptr;
    SceneObject* knob = nullptr;
    VolumeBar* bar = nullptr;
    GameConfig* config = nullptr;
};

TEST_F(SettingsPanel, FirstRunStoresSoundOnAtFullVolumeAndShowsIt) {
    Build();
    config->Init();
    // The fallback of -1 is not a value the panel stores, so a key that Init() failed to write
    // would show up here.
    EXPECT_EQ(Prefs().GetInt(GameConfig::AUDIO_ON, -1), 1);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameConfig::AUDIO_VOLUME, -1), 1.0f);
    EXPECT_FLOAT_EQ(Master(), 1.0f);
    viewer->DisplayOn();
    EXPECT_TRUE(on->GetObject()->ActiveSelf());
    EXPECT_FALSE(off->GetObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->GetValue(), 1.0f);
    // Merely showing the toggle as on must not play the sample; that belongs to switching it on.
    EXPECT_FALSE(SampleStarted());
}

TEST_F(SettingsPanel, StoredOffStartsSilentAndSwitchingOnPlaysTheSampleAtTheStoredVolume) {
    // Written before Build() and Init(), so the panel meets these values as an earlier run would
    // have left them.
    Prefs().SetInt(GameConfig::AUDIO_ON, 0);
    Prefs().SetFloat(GameConfig::AUDIO_VOLUME, 0.4f);
    Build();
    config->Init();
    EXPECT_FLOAT_EQ(Master(), 0.0f);
    viewer->DisplayOn();
    EXPECT_TRUE(off->GetObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.4f);
    // The bar's origin is its centre, so the knob runs from -200 to 200: 0.4 of 400 from the left
    // end is -40.
    EXPECT_NEAR(knob->localPosition.x, -200 + 0.4f * 400, 1e-3);

    TapToggle();
    EXPECT_TRUE(on->GetObject()->ActiveSelf());
    EXPECT_EQ(Prefs().GetInt(GameConfig::AUDIO_ON), 1);
    EXPECT_FLOAT_EQ(Master(), 0.4f);
    EXPECT_TRUE(SampleStarted());

    TapToggle();
    EXPECT_EQ(Prefs().GetInt(GameConfig::AUDIO_ON), 0);
    EXPECT_FLOAT_EQ(Master(), 0.0f);
    // The check after the first tap emptied the list, so this proves that switching off starts no
    // sample of its own.
    EXPECT_FALSE(SampleStarted());
}

TEST_F(SettingsPanel, DraggingTheKnobStoresTheVolumeAndMutedStaysSilent) {
    Build();
    config->Init();
    viewer->DisplayOn();
    knob->localPosition.x = -100;  // where a drag leaves it: a quarter of the bar
    // Nothing calls the bar directly; it notices the moved knob during a frame, so the frame has
    // to run before the checks. (-100 + 200) / 400 = 0.25.
    live.Frames();
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameConfig::AUDIO_VOLUME), 0.25f);
    EXPECT_FLOAT_EQ(Master(), 0.25f);

    TapToggle();  // off
    // (100 + 200) / 400 = 0.75. The choice is stored even while muted, but the output stays at 0
    // until the toggle goes back on.
    knob->localPosition.x = 100;
    live.Frames();
    EXPECT_FLOAT_EQ(Prefs().GetFloat(GameConfig::AUDIO_VOLUME), 0.75f);
    EXPECT_FLOAT_EQ(Master(), 0.0f);
    TapToggle();  // on again, at the volume chosen while muted
    EXPECT_FLOAT_EQ(Master(), 0.75f);
}

// Another scene's audio component changed the settings meanwhile (the other room, the
// title): opening this panel brings this scene's audio in line before anything is touched.
TEST_F(SettingsPanel, OpeningAppliesSettingsChangedElsewhere) {
    Build();
    config->Init();
    // Written straight to the store, so this panel hears nothing of it; only the opening below can
    // bring the output down from 1 to 0.
    Prefs().SetFloat(GameConfig::AUDIO_VOLUME, 0.3f);
    Prefs().SetInt(GameConfig::AUDIO_ON, 0);
    viewer->DisplayOn();
    EXPECT_FLOAT_EQ(Master(), 0.0f);
    EXPECT_TRUE(off->GetObject()->ActiveSelf());
    // The middle of the bar is 0.5, which replaces the stored 0.3 and is the volume heard after
    // the toggle.
    knob->localPosition.x = 0;
    live.Frames();
    EXPECT_FLOAT_EQ(Master(), 0.0f) << "a volume change must not unmute a muted game";
    TapToggle();
    EXPECT_FLOAT_EQ(Master(), 0.5f);
}

// NaN compares false with every number, so a clamp made of plain comparisons may let it through;
// here it has to end as full volume. 0.6 shows that a valid value is left alone.
TEST_F(SettingsPanel, DamagedStoredVolumeIsClampedIntoRange) {
    struct Case { float stored; float used; };
    const Case cases[] = {
        {7.5f, 1.0f},
        {-2.0f, 0.0f},
        {std::numeric_limits<float>::quiet_NaN(), 1.0f},
        {0.6f, 0.6f},
    };
    Build();
    for (const Case& c : cases) {
        Prefs().SetFloat(GameConfig::AUDIO_VOLUME, c.stored);
        // Sound must be on in each case, or the output would be 0 whatever the volume.
        Prefs().SetInt(GameConfig::AUDIO_ON, 1);
        // One panel serves all cases and is not closed between them, so a repeated Init() has to
        // read the store again and the bar has to follow.
        config->Init();
        EXPECT_FLOAT_EQ(Master(), c.used) << c.stored;
        viewer->DisplayOn();
        EXPECT_FLOAT_EQ(bar->GetValue(), c.used) << c.stored;
    }
}

TEST(VolumeBarKnob, KnobPositionGivesTheValueAndSetValueIsSilent) {
    AppTest::LiveScene live;
    SceneObject* barObject = live.Rect("Bar", {}, {400, 20});
    SceneObject* knob = live.Rect("Knob", {0, 0}, {80, 80}, barObject);
    auto* drag = knob->AddComponent<Ember::ETDrag>();
    auto* bar = barObject->AddComponent<VolumeBar>();
    bar->knob = knob;
    std::vector<float> heard;
    bar->SetValueChangedAction([&](float v) { heard.push_back(v); });

    bar->SetValue(0.5f);
    // SetValue moves the knob itself. The frames give the bar the chance to mistake that for a
    // drag, which would reach the listener.
    live.Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_FLOAT_EQ(knob->localPosition.x, 0);
    // 3 is clamped to 1, which puts the knob at the right end, 200.
    bar->SetValue(3);
    EXPECT_FLOAT_EQ(bar->GetValue(), 1);
    EXPECT_FLOAT_EQ(knob->localPosition.x, 200);

    // The drag is kept on the bar's line between its two ends.
    EXPECT_TRUE(drag->setRange);
    EXPECT_FLOAT_EQ(drag->beginRangePoint.x, -200);
    EXPECT_FLOAT_EQ(drag->endRangePoint.x, 200);
    EXPECT_FLOAT_EQ(drag->beginRangePoint.y, 0);
    EXPECT_FLOAT_EQ(drag->endRangePoint.y, 0);

    knob->localPosition.x = -200;
    live.Frames();
    knob->localPosition.x = 700;  // beyond the end (a drag is clamped; the value is too)
    live.Frames();
    // 700 would give (700 + 200) / 400 = 2.25 and is clamped to 1. The exact list also shows one
    // call per change and none from the two SetValue calls.
    EXPECT_EQ(heard, (std::vector<float>{0.0f, 1.0f}));
}

TEST(VolumeBarKnob, FingerDragMovesTheKnobAlongTheBar) {
    AppTest::LiveScene live;
    SceneObject* barObject = live.Rect("Bar", {}, {400, 20});
    SceneObject* knob = live.Rect("Knob", {}, {80, 80}, barObject);
    knob->AddComponent<Ember::ETDrag>();
    auto* bar = barObject->AddComponent<VolumeBar>();
    bar->knob = knob;
    bar->SetValue(1);
    // Outside the bar's 0 to 1 range, so a listener that never ran cannot pass for a result.
    float last = -1;
    bar->SetValueChangedAction([&](float v) { last = v; });

    // Taken after SetValue(1), so the finger lands on the knob at the right end, x = 200.
    const Platform::Vec2 from = live.Centre(*knob);
    // Input is in screen pixels while the bar is in scene units, so the 100 units of travel are
    // converted.
    const float pxPerUnit = live.engine.Screen().PixelsPerUnit();
    live.engine.Input().Down(from);
    live.Frames();
    live.engine.Input().Move({from.x - 100 * pxPerUnit, from.y + 300});  // 100 units left, and off the line
    live.Frames(2);
    live.Release({from.x - 100 * pxPerUnit, from.y + 300});
    live.Frames();
    // From 200 the knob moves to 100: (100 + 200) / 400 = 0.75.
    EXPECT_NEAR(last, 0.75f, 0.01f);
    EXPECT_NEAR(knob->localPosition.y, 0, 1e-3);
}

TEST(GameTipsPanel, EveryOpeningStartsAtTheFirstPage) {
    AppTest::LiveScene live;
    SceneObject* panel = live.Rect("TipsPanel", {}, {800, 800});
    auto* viewer = panel->AddComponent<Ember::Viewer>();
    SceneObject* box = live.Rect("Box", {}, {800, 800}, panel);
    auto* pager = box->AddComponent<Ember::Pager>();
    pager->amount = 3;
    auto* pages = box->AddComponent<Ember::DefaultPagerUI>();
    pages->pagerRoot = box->CreateChild("Pages");
    // Three page objects to match the pager's amount of 3.
    for (const char* name : {"A", "B", "C"}) pages->pagerRoot->CreateChild(name);
    auto* tips = panel->AddComponent<Quince::GameTips>();
    tips->tipsViewer = viewer;
    tips->tipsPager = pager;
    viewer->Init(nullptr);
    pager->Init(nullptr);
    // Runs after the viewer and the pager it is wired to have had their own Init.
    tips->Init();

    tips->DisplayOn();
    EXPECT_TRUE(viewer->IsOn());
    pager->PageNext(1);
    pager->PageNext(1);
    // Page numbers count from 0, so two steps forward reach the last of the three pages.
    EXPECT_EQ(pager->GetCurrentNum(), 2);
    viewer->DisplayOff();
    // Opened through the viewer and not through tips->DisplayOn(), so the return to page 0 must be
    // tied to the viewer's opening. The page objects have to follow the number as well.
    viewer->DisplayOn();  // the menu's way in
    EXPECT_EQ(pager->GetCurrentNum(), 0);
    EXPECT_TRUE(pages->pagerRoot->Child(0)->ActiveSelf());
    EXPECT_FALSE(pages->pagerRoot->Child(2)->ActiveSelf());
}

}  // namespace
