/*
 * Checks the four transition movies of a scene: each plays its own motion sequence and then calls
 * its completion once. The fixture gives each sequence a different target height for one shared
 * cover, so the cover's position tells which movie ran, while a counter records completions. Time
 * moves only when a test steps the engine by frames. Further tests cover a movie cut short by
 * another, a fast run, an endless loop, a destroyed owner and sequences loaded from scene text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/scenes/DTSceneMovie.h"
#include "platform/content/SceneFile.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

using namespace Quince;
using DT::Motion;
using Platform::SceneObject;

namespace {

class DTSceneMovieTest : public ::testing::Test {
protected:
    DTSceneMovieTest() : engine(Platform::EngineServices{}) {
        movie = holder.AddComponent<DTSceneMovie>();
        // Each movie moves the cover to its own height over 1 s.
        DT::MotionSequenceEdit* edits[] = {&movie->enterFromNext, &movie->enterFromBack, &movie->exitToNext,
                                           &movie->exitToBack};
        // The array's order sets the heights: enter from next 100, enter from back 200, exit to
        // next 300, exit to back 400.
        for (int i = 0; i < 4; ++i) {
            Motion m(&cover);
            // The target is a fixed height, so a movie ends at the same place even when it starts
            // from where a stopped one left the cover.
            m.isRelative = false;
            m.xyz = {0, 100.0f * (i + 1), 0};
            m.duration = 1;
            edits[i]->motionSeq.motions = {m};
        }
    }
    void Wait(float seconds) {
        // Adding 0.5 rounds to whole frames: 0.6 s gives 36, even if the product falls slightly
        // short of it.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
    }
    Ember::Action Count() {
        return [this] { ++completions; };
    }

    Platform::Engine engine;
    SceneObject holder{"SceneMovie"};
    SceneObject cover{"Cover"};
    DTSceneMovie* movie = nullptr;
    int completions = 0;
};

TEST_F(DTSceneMovieTest, EachMoviePlaysItsOwnSequenceThenCompletes) {
    struct Case {
        const char* name;
        std::function<void(DTSceneMovie&, Ember::Action)> play;
        float y;
    };
    const Case cases[] = {
        {"enter from next", [](DTSceneMovie& m, Ember::Action c) { m.EnterFromNextMovie(c); }, 100},
        {"enter from back", [](DTSceneMovie& m, Ember::Action c) { m.EnterFromBackMovie(c); }, 200},
        {"exit to next", [](DTSceneMovie& m, Ember::Action c) { m.ExitToNextMovie(c); }, 300},
        {"exit to back", [](DTSceneMovie& m, Ember::Action c) { m.ExitToBackMovie(c); }, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cover.localPosition = {};
        completions = 0;
        c.play(*movie, Count());
        Wait(0.5f);
        EXPECT_NEAR(cover.localPosition.y, c.y / 2, 0.5);
        EXPECT_EQ(completions, 0);
        Wait(0.6f);
        EXPECT_EQ(cover.localPosition.y, c.y);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(DTSceneMovieTest, ANewMovieStopsThePreviousWithoutItsCompletion) {
    int enterDone = 0;
    movie->EnterFromNextMovie([&] { ++enterDone; });
    Wait(0.5f);
    movie->ExitToBackMovie(Count());
    // Two seconds are enough for both movies to have ended, so a zero enterDone means that the
    // first was stopped, not merely late.
    Wait(2);
    EXPECT_EQ(enterDone, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cover.localPosition.y, 400);
}

TEST_F(DTSceneMovieTest, FastRunCompletesAtOnceAtTheEndState) {
    engine.fast = true;
    movie->ExitToNextMovie(Count());
    // No frame is stepped here, so completion and end position must both be there when the call
    // returns.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cover.localPosition.y, 300);
}

TEST_F(DTSceneMovieTest, EndlessTransitionIsLoggedAndPlaysOnce) {
    movie->enterFromBack.motionSeq.loopState = DT::MotionSequence::LoopState::Loop;
    // A loop of -1 would never reach its completion, and a transition has to, so it plays its 1 s
    // once and completes within the 1.5 s waited.
    movie->enterFromBack.motionSeq.loop = -1;
    Platform::LogCapture log;
    movie->EnterFromBackMovie(Count());
    Wait(1.5f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "Enter From Back"));
    EXPECT_EQ(completions, 1);
}

TEST_F(DTSceneMovieTest, DestroyedWithItsSceneItNeverCompletes) {
    auto owner = std::make_unique<SceneObject>("Owner");
    auto* own = owner->AddComponent<DTSceneMovie>();
    // The copied motions still point at the fixture's cover, which outlives the owner; only the
    // movie component goes away half way.
    own->exitToNext = movie->exitToNext;
    own->ExitToNextMovie(Count());
    Wait(0.5f);
    owner.reset();
    Wait(1);
    EXPECT_EQ(completions, 0);
}

TEST(DTSceneMovieContentTest, LoadsItsFourSequencesFromTheSceneFile) {
    Platform::Engine engine(Platform::EngineServices{});
    const std::string text = R"(
scene: MovieScene
objects:
  - name: Scene
    components:
      - DTSceneMovie:
          enterFromNext:
            motionSeqConfig: motions/panel_show.yaml
            motionSeq: { motions: [ { target: Cover }, { target: Cover }, { target: Cover }, { target: Cover } ] }
          exitToBack:
            motionSeq: { motions: [ { target: Cover, motionType: Fade, isRelative: false, zeroOne: 0, duration: 0.5 } ] }
    children:
      - name: Cover
)";
    Platform::LoadContext context("MovieScene.yaml");
    auto scene = Platform::SceneFile::BuildFromText(text, context);
    ASSERT_TRUE(scene) << (context.Problems().empty() ? "" : context.Problems()[0].Text());
    SceneObject* root = scene->Roots()[0];
    auto* movie = root->GetComponent<DTSceneMovie>();
    // The scene text does not mention enterFromBack, so this label does not come from it.
    EXPECT_EQ(movie->enterFromBack.motionSeq.motionLabel, "Enter From Back");
    int completions = 0;
    movie->EnterFromNextMovie([&] { ++completions; });
    for (int i = 0; i < 30; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(root->FindChild("Cover")->localScale.x, 1);
    movie->ExitToBackMovie([&] { ++completions; });
    for (int i = 0; i < 40; ++i) engine.Frame(1 / 60.f);
    EXPECT_EQ(completions, 2);
}

}  // namespace
