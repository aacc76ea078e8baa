/*
 * Tests pairs of Swappers, of which one side is shown at a time and a tap on it shows the other. A
 * swap runs the pre hooks of both sides, then the optional UI, then the post hooks, and the sound
 * of the side that appears is started. The scene helper links the two sides, gives them named
 * hooks and sounds, and collects the calls in one journal. After Init a pair stands on its off
 * side, and most tests begin there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "app/pager/BaseSwapperUI.h"
#include "app/pager/Swapper.h"
#include "platform/log/Log.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::SceneObject;
using Lines = std::vector<std::string>;

namespace {

// The Action handed to Show and Hide is not run here. The swap must still change the objects and
// call the post hooks without it.
struct RecordingSwapperUI : BaseSwapperUI {
    explicit RecordingSwapperUI(Lines& j) : journal(j) {}
    void DefaultShow(SceneObject* o) override { journal.push_back("ui default-show " + o->Name()); }
    void DefaultHide(SceneObject* o) override { journal.push_back("ui default-hide " + o->Name()); }
    void Show(SceneObject* o, Action) override { journal.push_back("ui show " + o->Name()); }
    void Hide(SceneObject* o, Action) override { journal.push_back("ui hide " + o->Name()); }
    Lines& journal;
};

struct SwapScene {
    SwapScene() {
        // The swap sounds name no audio of their own and need one in the scene. The static list of
        // started ids may hold entries from an earlier test.
        live.layer->CreateChild("Audio")->AddComponent<Audio>();
        Audio::ClearStarted();
    }

    // A pair under parent: `off` is the off side; both are their own triggers.
    std::pair<Swapper*, Swapper*> Pair(const std::string& off, const std::string& on, SceneObject* parent = nullptr,
                                       Platform::Vec2 pos = {}) {
        Swapper* a = live.Rect(off, pos, {300, 300}, parent)->AddComponent<Swapper>();
        Swapper* b = live.Rect(on, pos, {300, 300}, parent)->AddComponent<Swapper>();
        a->isOff = true;
        // Both directions have to be registered, because a swap may start from either side.
        a->RegistarPair(b);
        b->RegistarPair(a);
        // A sound belongs to the side that appears, so opening plays "Open" and closing plays
        // "Closed".
        b->swapAudio = {nullptr, {"sounds/" + on + ".wav"}, on};
        a->swapAudio = {nullptr, {"sounds/" + off + ".wav"}, off};
        // The hooks capture the side by value, since the loop variable is gone by the time they
        // run.
        for (Swapper* side : {a, b}) {
            side->SetPreSwapOnAction([this, side] { journal.push_back("pre-on " + side->GetObject()->Name()); });
            side->SetPreSwapOffAction([this, side] { journal.push_back("pre-off " + side->GetObject()->Name()); });
            side->SetPostSwapOnAction([this, side] { journal.push_back("post-on " + side->GetObject()->Name()); });
            side->SetPostSwapOffAction([this, side] { journal.push_back("post-off " + side->GetObject()->Name()); });
        }
        return {a, b};
    }
    // Initialises the off side first, then its partner. Each side needs its own Init.
    static void Init(std::pair<Swapper*, Swapper*> pair) {
        pair.first->Init(nullptr);
        pair.second->Init(nullptr);
    }
    Lines Take() {
        Lines out = journal;
        journal.clear();
        // The sounds come after the journal lines, so their place in the list doesn't show when
        // during the swap they were started.
        for (const std::string& s : Audio::Started()) out.push_back("sound " + s);
        Audio::ClearStarted();
        return out;
    }
    AppTest::LiveScene live;
    Lines journal;
};

// Looks at the object's own flag, not at its parents. A drawer side can count as shown inside a
// cupboard side that is hidden.
bool Shown(const Swapper* side) { return side->GetObject()->ActiveSelf(); }

}  // namespace

TEST(SwapperTest, InitialisationShowsTheOffSideAndATapSwapsWithHooksAndSound) {
    SwapScene s;
    auto pair = s.Pair("Closed", "Open");
    // Only Closed has a UI, so Open appears and disappears without any "ui" line in the lists
    // below.
    pair.first->GetObject()->AddComponent<RecordingSwapperUI>(s.journal);
    SwapScene::Init(pair);
    EXPECT_TRUE(Shown(pair.first));
    EXPECT_FALSE(Shown(pair.second));
    EXPECT_TRUE(pair.first->GetDefaultShow()) << "the non-off side reset the pair to the off side";
    EXPECT_FALSE(pair.second->GetDefaultShow());
    Audio::ClearStarted();
    // Drops what Init wrote, so the next list holds the lines of the tap alone.
    s.journal.clear();

    s.live.Tap(*pair.first->GetObject());
    EXPECT_FALSE(Shown(pair.first));
    EXPECT_TRUE(Shown(pair.second));
    // The side that goes comes before the side that appears, in the pre hooks and again in the
    // post hooks.
    EXPECT_EQ(s.Take(), (Lines{"pre-off Closed", "pre-on Open", "ui hide Closed", "post-off Closed", "post-on Open",
                               "sound Open"}));
    s.live.Tap(*pair.second->GetObject());
    EXPECT_TRUE(Shown(pair.first));
    EXPECT_EQ(s.Take(), (Lines{"pre-off Open", "pre-on Closed", "ui show Closed", "post-off Open", "post-on Closed",
                               "sound Closed"}));
}

TEST(SwapperTest, SwapOnTheHiddenSideSwapsFromTheShownOneButSwapIfActiveDoesNot) {
    SwapScene s;
    auto [closed, open] = s.Pair("Closed", "Open");
    SwapScene::Init({closed, open});
    s.Take();
    // Open is hidden, so this call must do nothing, while Swap on the same side passes the work to
    // its partner.
    open->SwapIfActive(true);
    EXPECT_TRUE(Shown(closed));
    EXPECT_TRUE(s.Take().empty());
    open->Swap(false, false);  // sound is forced on when the partner takes over
    EXPECT_TRUE(Shown(open));
    // The call was made on Open, yet the list is that of a swap starting at Closed.
    EXPECT_EQ(s.Take(), (Lines{"pre-off Closed", "pre-on Open", "post-off Closed", "post-on Open", "sound Open"}));
}

TEST(SwapperTest, NestedPairsFallBackToTheirOffSideWhenTheirSideGoes) {
    SwapScene s;
    auto cupboard = s.Pair("CupboardShut", "CupboardOpen");
    // The drawer pair hangs under the open side of the cupboard and goes out of sight with it.
    auto drawer = s.Pair("DrawerShut", "DrawerOut", cupboard.second->GetObject(), {0, -50});
    for (auto pair : {cupboard, drawer}) SwapScene::Init(pair);
    // Opens the cupboard and then the drawer, so both pairs are away from their off sides.
    cupboard.first->Swap();
    drawer.first->Swap();
    ASSERT_TRUE(Shown(drawer.second));
    cupboard.second->Swap();  // close the cupboard
    EXPECT_TRUE(Shown(cupboard.first));
    // The inner pair is already reset when the outer side goes, not when the cupboard is next
    // opened.
    EXPECT_TRUE(Shown(drawer.first)) << "the drawer pair is back on its off side";
    EXPECT_FALSE(Shown(drawer.second));
}

TEST(SwapperTest, ResetDefaultPicksASideFromEitherSide) {
    SwapScene s;
    auto [closed, open] = s.Pair("Closed", "Open");
    SwapScene::Init({closed, open});
    // True picks the side that is not marked off, and the call without an argument picks the off
    // side. The result doesn't depend on which of the two sides is called.
    closed->ResetDefault(true);
    EXPECT_TRUE(Shown(open));
    EXPECT_TRUE(open->GetDefaultShow());
    EXPECT_FALSE(closed->GetDefaultShow());
    open->ResetDefault();
    EXPECT_TRUE(Shown(closed));
    EXPECT_EQ(s.Take(), Lines{}) << "resets run no hooks and play no sound";
}

TEST(SwapperTest, BrokenPairsDoNothingAndSayWhyOnce) {
    SwapScene s;
    auto [closed, open] = s.Pair("Closed", "Open");
    SwapScene::Init({closed, open});
    // Switches the object off past the Swapper. Open was hidden already, so no side is left to
    // swap from.
    closed->GetObject()->SetActive(false);  // neither side shown: the invariant is broken
    Platform::LogCapture log;
    closed->Swap();
    open->Swap();
    closed->Swap();
    EXPECT_FALSE(Shown(closed));
    EXPECT_FALSE(Shown(open));
    // Three swaps give two lines: Closed was called twice but logs once, and Open logs once for
    // itself.
    EXPECT_EQ(log.Count("neither side"), 2) << "once per side";

    Swapper* lone = s.live.Rect("Lone")->AddComponent<Swapper>();
    lone->Init(nullptr);
    // No partner was registered. Init and Swap together leave a single line about it.
    lone->Swap();
    EXPECT_EQ(log.Count("pare is not set"), 1);
}

TEST(SwapperTest, ADisabledSideIgnoresSwaps) {
    SwapScene s;
    auto [closed, open] = s.Pair("Closed", "Open");
    SwapScene::Init({closed, open});
    s.Take();
    // Only the shown side is disabled. The tap then has no effect on the pair, and no hook or
    // sound runs.
    closed->SetEnabledFunc([] { return false; });
    s.live.Tap(*closed->GetObject());
    EXPECT_TRUE(Shown(closed));
    EXPECT_TRUE(s.Take().empty());
}
