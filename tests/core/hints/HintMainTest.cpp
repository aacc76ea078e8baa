// The hint store: which hints are active, what unlocking writes, and the rewarded-ad
// flow (notice without network or ad, decline, early close, watched to the end).
#include <gtest/gtest.h>

#include "app/ads/AdNet.h"
#include "app/ads/AdNetConfig.h"
#include "app/viewer/Modal.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/hints/BaseHintDisplayUI.h"
#include "core/hints/HintMain.h"
#include "core/hints/HintUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/UnitGetter.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedConsent.h"
#include "platform/device/headless/FixedDevice.h"

namespace {

using namespace EG;
using Platform::SceneObject;

// Stands in for the real hint screen. It keeps the ids from the latest list only, so a test
// compares one opening of the window at a time and leftovers from an earlier one cannot hide a
// missing hint.
struct RecordingScreen : BaseHintDisplayUI {
    void ShowActiveHints(const std::vector<HintUnit*>& list) override {
        shown.clear();
        for (HintUnit* unit : list) shown.push_back(unit->GetUnitID());
    }
    // Counted rather than flagged, so that wiring the triggers twice would show up as 2.
    void SetTriggerActions() override { ++wired; }
    std::vector<std::string> shown;
    int wired = 0;
};

// Builds one bool condition: the left side names a flag by its key, the right side is the literal
// it must equal. ValB tells the group to compare the bool pair.
FlagEqualGroup Equals(const std::string& key, bool value) {
    FlagEqualGroup group;
    group.type = FlagInputType::ValB;
    group.valueBoolL.SetID(key);
    group.valueBoolR = value;
    return group;
}

// The ad net is reached through a static Get(), so its state would leak from one test into the
// next. It is reset on both sides of each test, and the destructor body runs while the fixture
// base with its engine still exists.
class HintMainTest : public CoreTest::CoreFixture, public ::testing::Test {
protected:
    HintMainTest() {
        Ember::AdNet::Get().Reset();
    }
    ~HintMainTest() override { Ember::AdNet::Get().Reset(); }

    // Hints: Free (no condition), Door (OpenDoor true, unlocks UnlockDoor), Key (GetKey1 true).
    void Build() {
        scene = NewScene("HintRoom");
        SceneObject* root = scene->CreateRoot("EscGame");
        main = root->AddComponent<EscGameMain>();
        auto* table = root->AddComponent<ContentDefaultFlag>();
        CoreTest::FillDefaults(*table);
        // The unlock flag needs a default of its own, so that the door hint starts out locked.
        table->flags.push_back({"UnlockDoor", FlagValueKind::Bool, "false"});
        main->flagMain = root->AddComponent<FlagMain>();
        SceneObject* hints = root->CreateChild("Hints");
        store = hints->AddComponent<HintMain>();
        main->hintMain = store;
        screen = hints->AddComponent<RecordingScreen>();
        SceneObject* units = hints->CreateChild("Units");
        hints->AddComponent<UnitGetter>()->unitRoot = units;
        Unit(units, "H__Free", {});
        // Unit returns the new component, so the unlock flag can be set in the same statement. The
        // other two hints get none.
        Unit(units, "H__Door", {Equals("OpenDoor", true)})->unlockFlag.SetID("UnlockDoor");
        Unit(units, "H__Key", {Equals("GetKey1", true)});

        store->hintWindow = Panel(root, "Window")->GetComponent<Ember::Viewer>();
        notice = Panel(root, "Notice")->GetComponent<Ember::Viewer>();
        store->rewareAdNotLoadedModal = notice;
        SceneObject* confirm = Panel(root, "Confirm");
        choices = confirm->AddComponent<Ember::TouchChoiceUI>();
        modal = confirm->AddComponent<Ember::Modal>();
        store->showRewardAdConfirmModal = modal;
        // Init comes last because the stores, units, panels and default flags must all be in place
        // when the root starts.
        main->Init();
    }

    HintUnit* Unit(SceneObject* parent, const std::string& name, std::vector<FlagEqualGroup> conditions) {
        auto* unit = parent->CreateChild(name)->AddComponent<HintUnit>();
        // An empty list is a condition that holds, which is how the Free hint is active from the
        // start.
        unit->flag.groups = std::move(conditions);
        return unit;
    }
    SceneObject* Panel(SceneObject* parent, const std::string& name) {
        SceneObject* panel = parent->CreateChild(name);
        panel->AddComponent<Ember::Viewer>();
        // Panels start inactive, so an active one later proves that the store opened it.
        panel->SetActive(false);
        return panel;
    }
    // Call this after setting the fill rate and the device's reachability, since the first load
    // runs in here.
    void StartAds() {
        // As after the consent scene: the player agreed.
        Platform::SimulatedConsent::StoreAnswer("consented");
        Ember::AdNetConfig conf;
        conf.unitID_AND_BN = "bn";
        conf.unitID_AND_IS = "is";
        conf.unitID_AND_RW = "rw";
        Ember::AdNet::Get().Init(conf);
        // The extra 0.1 s is about six frames, enough for the load to finish despite rounding in
        // the frame steps.
        Run(AdSettings().loadSeconds + 0.1f);
    }
    // The settings of the engine's network (each test has an engine of its own).
    Platform::AdNetworkSettings& AdSettings() {
        // The cast to a reference throws std::bad_cast if the engine runs another network, instead
        // of handing out a bad pointer.
        return dynamic_cast<Platform::SimulatedAdNetwork&>(engine.Ads()).Settings();
    }
    void Run(float seconds) {
        // Advances in steps of 1/60 s and rounds up to whole frames: 0.05 s gives at least three.
        // Zero seconds runs no frame.
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Frame(1.0f / 60);
    }
    // Searches the roots of the scene made by Build, so Build must have run. An overlay that is
    // destroyed but still listed counts as gone.
    SceneObject* Overlay() const {
        for (SceneObject* root : scene->Roots())
            if (root->Name() == "AdOverlay" && !root->IsDestroyed()) return root;
        return nullptr;
    }
    void CloseAd() {
        // A failed ASSERT leaves only this helper, not the calling test, but it does keep the next
        // line from using a null overlay.
        ASSERT_NE(Overlay(), nullptr);
        Overlay()->FindChild("Close")->GetComponent<Platform::AdOverlayButton>()->onClick();
        Run(0.05f);
    }

    Platform::Scene* scene = nullptr;
    EscGameMain* main = nullptr;
    HintMain* store = nullptr;
    RecordingScreen* screen = nullptr;
    Ember::Viewer* notice = nullptr;
    Ember::Modal* modal = nullptr;
    Ember::TouchChoiceUI* choices = nullptr;
};

TEST_F(HintMainTest, ActiveHintsFollowTheConditionsInUnitOrderEachTimeTheWindowOpens) {
    Build();
    EXPECT_EQ(screen->wired, 1);
    store->OpenWindow();
    // Free has no condition (holds), OpenDoor defaults to true, GetKey1 to false.
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"Free", "Door"}));
    store->CloseWindow();
    store->OpenWindow();
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"Free", "Door"}));
    // One condition is turned on and another off, so the list must both gain and lose an entry:
    // Key joins in its own place after Free, and Door drops out.
    main->GetFlagMain()->Write("GetKey1", true);
    main->GetFlagMain()->Write("OpenDoor", false);
    // The window is opened again without a close in between, and the list is still worked out
    // afresh.
    store->OpenWindow();
    EXPECT_EQ(screen->shown, (std::vector<std::string>{"Free", "Key"}));
}

TEST_F(HintMainTest, UnlockWritesTheUnlockFlagAndATrueFlagCountsAsUnlocked) {
    Build();
    HintUnit* door = store->GetUnit("Door");
    HintUnit* free = store->GetUnit("Free");
    store->GetActiveHintList();  // binds the units
    EXPECT_FALSE(door->IsUnlocked());
    door->Unlock();
    EXPECT_TRUE(door->IsUnlocked());
    EXPECT_TRUE(main->GetFlagMain()->Read("UnlockDoor"));
    // A new run: the in-memory mark is gone but the saved flag still opens the hint.
    door->isUnlocked = false;
    EXPECT_TRUE(door->IsUnlocked());
    // Without an unlock flag nothing is written and only the mark counts.
    free->Unlock();
    EXPECT_TRUE(free->IsUnlocked());
    free->isUnlocked = false;
    EXPECT_FALSE(free->IsUnlocked());
}

TEST_F(HintMainTest, WithoutNetworkOrReadyAdTheNoticeOpensAndNeverTheDialog) {
    struct Case { const char* name; bool offline; float fill; };
    // Each case breaks one thing only: offline keeps a fill rate of 1, and no fill keeps the
    // network reachable.
    for (Case c : {Case{"offline", true, 1.0f}, Case{"no fill", false, 0.0f}}) {
        SCOPED_TRACE(c.name);
        AdSettings().fillRate = c.fill;
        Build();
        // Written in both cases because the engine lives through the whole loop; otherwise the
        // offline state would carry over into the second case.
        static_cast<Platform::FixedDevice&>(engine.GetDevice()).reachable = !c.offline;
        StartAds();
        bool shown = false;
        store->ShowHint([&] { shown = true; });
        EXPECT_TRUE(notice->IsOn());
        EXPECT_FALSE(modal->GetObject()->ActiveSelf());
        EXPECT_EQ(Overlay(), nullptr);
        EXPECT_FALSE(shown);
    }
}

TEST_F(HintMainTest, DeclineAndEarlyCloseLeaveTheHintLockedWatchingToTheEndRunsTheActionOnce) {
    Build();
    StartAds();
    int shown = 0;
    // All three attempts share this counter, so a callback left over from a declined or closed ad
    // would be counted later on.
    auto action = [&] { ++shown; };

    store->ShowHint(action);
    EXPECT_TRUE(modal->GetObject()->ActiveSelf());
    // Choice 2 declines and choice 1 starts the ad.
    choices->Choose(2);
    EXPECT_FALSE(modal->GetObject()->ActiveSelf());
    EXPECT_EQ(Overlay(), nullptr);

    store->ShowHint(action);
    choices->Choose(1);
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Ember::AdNet::Get().RewardIsLoaded());  // a second ShowReward finds nothing
    // This has to stay shorter than rewardSeconds, or the close below would no longer be an early
    // one.
    Run(1.0f);
    CloseAd();
    EXPECT_EQ(shown, 0);
    // The closed ad is followed by a new load, ready only once it has finished.
    EXPECT_FALSE(Ember::AdNet::Get().RewardIsLoaded());
    Run(AdSettings().loadSeconds + 0.1f);
    ASSERT_TRUE(Ember::AdNet::Get().RewardIsLoaded());

    store->ShowHint(action);
    choices->Choose(1);
    // The action runs once the reward time has passed, while the ad is still on screen.
    Run(AdSettings().rewardSeconds + 0.1f);
    EXPECT_EQ(shown, 1);
    // CloseAd asserts that an overlay exists, so this also shows that the ad stays up until it is
    // closed. Closing it must not run the action a second time.
    Run(2.0f);
    CloseAd();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Overlay(), nullptr);
}

}  // namespace
