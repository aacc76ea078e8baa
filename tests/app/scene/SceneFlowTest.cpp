/*
 * Builds small scenes in code and checks how a scene initialises, enters, exits and asks for the
 * next one, along with the loader display, lookups across scenes and objects that depend on the
 * language. The targets and the scene initialiser append to one shared journal, so their order is
 * checked by comparing lists. A held movie keeps its completion callback until the test calls it,
 * which lets a test look at the state in the middle of a transition. The journal and the static
 * state of SceneMover outlive a test, so the fixture resets both first.
 */
#include <gtest/gtest.h>

#include "app/localize/ActiveLocalizer.h"
#include "app/localize/ObjectLocalizer.h"
#include "app/scene/BaseSceneInit.h"
#include "app/scene/BaseSceneInitTarget.h"
#include "app/scene/BaseSceneMovie.h"
#include "app/scene/MonoEx.h"
#include "app/scene/SceneLoaderUI.h"
#include "app/scene/SceneMover.h"
#include "app/scene/SceneToucher.h"
#include "app/scene/SingletonComponent.h"
#include "platform/device/headless/FixedDevice.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/HitTester.h"

using namespace Ember;
using Platform::SceneObject;

namespace {

std::vector<std::string> g_journal;

// Writes its tag when it is initialised, so a tag that appears twice would show a second
// initialisation. The other target is not owned and may be null.
struct Target : BaseSceneInitTarget {
    explicit Target(std::string tag, Target* initsFirst = nullptr) : tag(std::move(tag)), first(initsFirst) {}
    void DoInit() override {
        if (first) first->Init(GetSceneInit());  // an earlier target prepares another on demand
        g_journal.push_back(tag);
    }
    std::string tag;
    Target* first;
};

// A transition that only remembers which one was asked for; the test completes it.
struct HeldMovie : BaseSceneMovie {
    void EnterFromNextMovie(Action c) override { Hold("enter-from-next", c); }
    void EnterFromBackMovie(Action c) override { Hold("enter-from-back", c); }
    void ExitToNextMovie(Action c) override { Hold("exit-to-next", c); }
    void ExitToBackMovie(Action c) override { Hold("exit-to-back", c); }
    // Only the latest request is kept: another transition overwrites the callback, so a test that
    // needs the first one finished calls complete() before asking for the next.
    void Hold(std::string which, Action c) {
        played = std::move(which);
        complete = std::move(c);
    }
    std::string played;
    Action complete;
};

struct TestSceneInit : BaseSceneInit {
    void DoInit() override {
        g_journal.push_back("scene");
        // The enter action is registered here but runs later: at once after initialisation without
        // a movie, or when the enter movie completes.
        SetSceneEnterAction([] { g_journal.push_back("entered"); });
    }
};

class SceneFlowTest : public ::testing::Test {
protected:
    SceneFlowTest() : engine_(Platform::EngineServices{}) {
        g_journal.clear();
        // The exit direction and the previous scene name are statics of SceneMover; left over from
        // another test, they would change how the first scene here enters.
        SceneMover::ResetRun();
    }

    // Builds a scene: root with initialiser (+ mover, toucher, optional movie) and targets.
    Platform::Scene* MakeScene(const std::string& name, bool withMovie) {
        auto scene = std::make_unique<Platform::Scene>(name);
        SceneObject* root = scene->CreateRoot("Root");
        root->AddComponent<SceneMover>();
        toucher_ = root->AddComponent<SceneToucher>();
        if (withMovie) movie_ = root->AddComponent<HeldMovie>();
        SceneObject* layer = root->CreateChild("Layer");
        tester_ = layer->AddComponent<Platform::HitTester>();
        toucher_->targetGraphicHitTesters = {tester_};
        SceneObject* hidden = layer->CreateChild("Hidden");
        hidden->SetActive(false);
        Target* later = hidden->AddComponent<Target>("hidden");
        // This target initialises the hidden one before it writes its own tag, so "hidden"
        // precedes "layer" although it sits deeper in the tree.
        layer->AddComponent<Target>("layer", later);
        root->AddComponent<TestSceneInit>();  // last: every target exists when it wakes
        return engine_.Scenes().AddScene(std::move(scene));
    }

    Platform::Engine engine_;
    // These point into the scene MakeScene built, which the engine owns after AddScene. movie_
    // stays null in a scene without a movie.
    SceneToucher* toucher_ = nullptr;
    Platform::HitTester* tester_ = nullptr;
    HeldMovie* movie_ = nullptr;
};

}  // namespace

TEST_F(SceneFlowTest, TargetsInitialiseOnceInHierarchyOrderThenSceneThenEnter) {
    MakeScene("A", /*withMovie=*/false);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"hidden", "layer", "scene", "entered"}))
        << "the hidden target was prepared on demand first and not a second time";
}

TEST_F(SceneFlowTest, FirstSceneEntersFromBackWithTouchesBlockedUntilTheEnd) {
    MakeScene("A", /*withMovie=*/true);
    EXPECT_EQ(movie_->played, "enter-from-back");
    EXPECT_FALSE(tester_->IsOn());
    EXPECT_EQ(g_journal.back(), "scene");
    movie_->complete();
    EXPECT_TRUE(tester_->IsOn());
    EXPECT_EQ(g_journal.back(), "entered");
}

TEST_F(SceneFlowTest, ExitDirectionDecidesTheNextSceneEntry) {
    MakeScene("A", /*withMovie=*/true);
    movie_->complete();
    SceneMover* mover = engine_.Scenes().FindScene("A")->FindPath("Root")->GetComponent<SceneMover>();
    bool ran = false;
    mover->ExitToNext("B", [&] { ran = true; });
    EXPECT_EQ(movie_->played, "exit-to-next");
    EXPECT_FALSE(tester_->IsOn());
    movie_->complete();
    EXPECT_TRUE(ran);
    // Completing the movie runs the action and only notes the name of the next scene; the test
    // never lets the engine carry out the switch, so scene A is still there for the second exit.
    EXPECT_EQ(engine_.Scenes().PendingSwitch(), "B") << "the load waits for the next scene switch";
    EXPECT_TRUE(SceneMover::enterFromBack) << "after an exit to the next scene, it enters from back";
    EXPECT_EQ(SceneMover::prevSceneName, "A");

    // The direction changes as soon as the exit is requested: this movie is never completed. A
    // null action is accepted.
    mover->ExitToBack("C", nullptr);
    EXPECT_FALSE(SceneMover::enterFromBack);
}

TEST_F(SceneFlowTest, WithoutAMovieExitLoadsAtOnceAndSkipsTheAction) {
    MakeScene("A", /*withMovie=*/false);
    SceneMover* mover = engine_.Scenes().FindScene("A")->FindPath("Root")->GetComponent<SceneMover>();
    bool ran = false;
    mover->ExitToNext("B", [&] { ran = true; });
    // The action belongs to the end of the exit movie. With no movie it is dropped rather than run
    // early, so a caller cannot rely on it for work the switch needs.
    EXPECT_FALSE(ran);
    EXPECT_EQ(engine_.Scenes().PendingSwitch(), "B");
    EXPECT_TRUE(tester_->IsOn());
}

TEST_F(SceneFlowTest, LoaderUIShowsWholePercentAndScalesTheBar) {
    SceneObject holder("Loader");
    auto* ui = holder.AddComponent<SceneLoaderUI>();
    auto* text = holder.CreateChild("Per")->AddComponent<Platform::Text>();
    ui->perTxt = text;
    ui->bar = holder.CreateChild("Bar");
    ui->UpdateProgress(0.456f);
    // The percentage is cut, not rounded: 0.456 gives 45.6 and shows as 45%, while the bar takes
    // the unrounded 0.456.
    EXPECT_EQ(text->text, "45%");
    EXPECT_FLOAT_EQ(ui->bar->localScale.x, 0.456f);
    ui->UpdateProgress(1.0f);
    EXPECT_EQ(text->text, "100%");
}

namespace {
struct Marker : Platform::Component {};
// Never added to a scene, so that Instance() finds nothing and has to report the type by the name
// given here.
struct Lonely : SingletonComponent<Lonely> {
    static const char* FullTypeName() { return "ReviewManager"; }
};
}  // namespace

TEST_F(SceneFlowTest, LookupsAcrossScenesPreferTheReferenceObjectsScene) {
    auto one = std::make_unique<Platform::Scene>("Room1Scene");
    Marker* first = one->CreateRoot("M")->AddComponent<Marker>();
    auto two = std::make_unique<Platform::Scene>("Room2Scene");
    SceneObject* secondObject = two->CreateRoot("M");
    Marker* second = secondObject->AddComponent<Marker>();
    engine_.Scenes().AddScene(std::move(one));
    engine_.Scenes().AddScene(std::move(two));
    // Each scene holds one Marker. With a reference object its own scene wins; without one the
    // scene added first does. The check for doubles counts across scenes, so one in each is
    // already a double.
    EXPECT_EQ(MonoEx<Marker>::GetOnlyOneComponent(secondObject), second);
    EXPECT_EQ(MonoEx<Marker>::GetOnlyOneComponent(), first);
    EXPECT_TRUE(MonoEx<Marker>::DoubleComponentsInScene());

    Platform::LogCapture log;
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "ReviewManager is nothing"));
}

TEST_F(SceneFlowTest, LocalisersFollowTheDeviceLanguage) {
    // The cast relies on the engine making a FixedDevice when it is given empty services, as the
    // fixture does.
    auto* device = static_cast<Platform::FixedDevice*>(&engine_.GetDevice());
    SceneObject root("Title");
    auto* active = root.AddComponent<ActiveLocalizer>();
    SceneObject* jp = root.CreateChild("jp");
    SceneObject* en = root.CreateChild("en");
    auto* pairs = root.AddComponent<ObjectLocalizer>();
    SceneObject* onlyEn = root.CreateChild("onlyEn");
    // An item is a pair with the Japanese object first and the English one second; here the
    // Japanese one is null.
    pairs->items = {{nullptr, onlyEn}};

    device->language = "ja";
    active->Localize();
    pairs->Localize();
    EXPECT_TRUE(jp->ActiveSelf());
    EXPECT_FALSE(en->ActiveSelf());
    EXPECT_FALSE(onlyEn->ActiveSelf()) << "an item with only the English object shows nothing in Japanese";

    // French has no objects of its own here and gets the English ones.
    device->language = "fr";
    active->Localize();
    pairs->Localize();
    EXPECT_FALSE(jp->ActiveSelf());
    EXPECT_TRUE(en->ActiveSelf());
    EXPECT_TRUE(onlyEn->ActiveSelf());
}
