/*
 * Drives the button and panel animations of DTButtonMovie and DTViewerMovie in a live scene, then
 * reads scale, alpha and the callbacks that have run. The rule behind many of the cases is that a
 * new animation first brings the running one to its end: a press is finished before its release,
 * and a hide before the next show. Going inactive and being destroyed are tried while an animation
 * is still running.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/touch/ETButton.h"
#include "game/motion/DTButtonMovie.h"
#include "game/motion/DTViewerMovie.h"
#include "motion/MotionSequenceConfig.h"
#include "platform/content/SceneFile.h"
#include "platform/ui/Group.h"

using namespace Quince;
using DT::Motion;
using Platform::SceneObject;
using MT = Motion::MotionType;

namespace {

// isRelative is off, so xyz is the value to end at and not an offset: a scale step of 0.9 ends at
// 0.9 whatever the scale was before.
Motion Step(MT type, Platform::Vec3 xyz = {}, float duration = 0.1f, SceneObject* target = nullptr) {
    Motion m(target);
    m.motionType = type;
    m.isRelative = false;
    m.xyz = xyz;
    m.duration = duration;
    return m;
}

Motion Fade(float alpha, float duration) {
    Motion m = Step(MT::Fade, {}, duration);
    m.zeroOne = alpha;
    return m;
}

// The count is held by reference, so it has to outlive the motion. Placed in a list, the step
// counts how often play gets as far as that position.
Motion Counter(int& count) {
    Motion m = Step(MT::Callback);
    m.callback.AddListener([&count] { ++count; });
    return m;
}

// Settings shared through a config, as content gives them; the holders name no targets.
std::shared_ptr<const DT::MotionSequenceConfig> Config(std::vector<Motion> motions) {
    auto config = std::make_shared<DT::MotionSequenceConfig>();
    config->motionSeq.motions = std::move(motions);
    return config;
}

class ButtonMovieTest : public ::testing::Test {
protected:
    ButtonMovieTest() {
        button = live.Rect("Button");
        movie = button->AddComponent<DTButtonMovie>();
        button->AddComponent<Ember::ETButton>();  // binds the movie it finds when created
        // Own steps without targets: they animate the button itself.
        movie->pushMotionTarget.motionSeq.motions = {Step(MT::Scale, {0.9f, 0.9f, 1}), Counter(pushEnds)};
        // Counters stand on both sides of the scale step: releases rises as the release starts,
        // releaseEnds only after the 0.1 s of scaling, so a release cut short in between can be
        // told from a finished one.
        movie->releaseMotionTarget.motionSeq.motions = {Counter(releases), Step(MT::Scale, {1, 1, 1}),
                                                         Counter(releaseEnds)};
        live.Frames();
    }
    float Scale() const { return button->localScale.x; }

    AppTest::LiveScene live;
    SceneObject* button = nullptr;
    DTButtonMovie* movie = nullptr;
    int pushEnds = 0;
    int releases = 0;
    int releaseEnds = 0;
};

TEST_F(ButtonMovieTest, PressAndReleaseEachPlayOnce) {
    live.Press(*button);
    EXPECT_TRUE(movie->IsPushed());
    live.Wait(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    live.Release(*button);
    EXPECT_FALSE(movie->IsPushed());
    live.Wait(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_EQ(pushEnds, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(ButtonMovieTest, AQuickTapFinishesThePressBeforeTheRelease) {
    live.Tap(*button);  // two frames: the press animation is far from its end
    EXPECT_EQ(pushEnds, 1) << "the press was brought to its end when the release began";
    EXPECT_EQ(releases, 1);
    live.Wait(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonMovieTest, SlidingOffReleasesOnceAtTheRollOut) {
    live.Press(*button);
    live.engine.Input().Move({1, 1});
    live.Frames();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(movie->IsPushed());
    // Letting go outside the button must not play the release a second time, so the count is read
    // again after the wait.
    live.Release(Platform::Vec2{1, 1});
    live.Wait(0.3f);
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonMovieTest, RollOutWithoutPressDoesNothing) {
    live.engine.Input().Move(live.Centre(*button));
    live.Frames();
    live.engine.Input().Move({1, 1});
    live.Frames();
    // The direct call shows that the movie itself ignores a roll out without a press, whatever the
    // button passes on to it.
    movie->PlayRollOutMovie();
    live.Wait(0.2f);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(pushEnds, 0);
}

TEST_F(ButtonMovieTest, GoingInactiveWhilePressedShowsItReleased) {
    live.Press(*button);
    button->SetActive(false);
    EXPECT_FALSE(movie->IsPushed());
    // No frame has passed since SetActive, so the press was completed inside that call.
    EXPECT_EQ(pushEnds, 1);
    live.Wait(0.2f);  // tweens run on inactive objects too
    EXPECT_EQ(releases, 1);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(ButtonMovieTest, DestroyedMidAnimationStopsQuietly) {
    live.Press(*button);
    Platform::SceneLifecycle::Destroy(button);
    live.Wait(0.3f);  // the sanitizers look for use after free here
    EXPECT_EQ(pushEnds, 1) << "going inactive on the way out ended the press";
    EXPECT_EQ(releaseEnds, 0) << "the release died with the object";
}

TEST(ButtonMovieContentTest, LoadsFromASceneWithSharedConfigs) {
    AppTest::LiveScene live;
    const std::string text = R"(
scene: ButtonScene
objects:
  - name: Layer
    components: [ Canvas, HitTester ]
    children:
      - name: Button
        rect: { size: [200, 100] }
        components:
          - Image
          - ETButton
          - DTButtonMovie:
              pushMotionTarget: { motionSeqConfig: motions/button_push.yaml }
              releaseMotionTarget: { motionSeqConfig: motions/button_release.yaml }
)";
    Platform::LoadContext context("ButtonScene.yaml");
    auto built = Platform::SceneFile::BuildFromText(text, context);
    ASSERT_TRUE(built) << (context.Problems().empty() ? "" : context.Problems()[0].Text());
    Platform::Scene* scene = live.engine.Scenes().AddScene(std::move(built));
    SceneObject* button = scene->Roots()[0]->FindChild("Button");
    live.Frames();
    live.Press(*button);
    live.Wait(0.2f);
    // The end value comes from the shared config and not from this test, so changing the scale
    // there means changing 0.92 here.
    EXPECT_NEAR(button->localScale.x, 0.92f, 1e-4);
    live.Release(*button);
    live.Wait(0.3f);
    EXPECT_NEAR(button->localScale.x, 1, 1e-4);
}

class ViewerMovieTest : public ::testing::Test {
protected:
    ViewerMovieTest() {
        panel = live.Rect("Panel");
        movie = panel->AddComponent<DTViewerMovie>();
        // The first fade takes no time and sets alpha to 0, so the show begins invisible whatever
        // alpha was before; the second takes 0.2 s to reach 1, which puts it at 0.5 after 0.1 s.
        movie->showMotionTarget.motionSeqConfig = Config({Fade(0, 0), Fade(1, 0.2f)});
        movie->hideMotionTarget.motionSeqConfig = Config({Fade(0, 0.2f)});
        // The sequence's own completion event is replaced by the player's.
        movie->showMotionTarget.motionSeq.onCompleteState = DT::MotionSequence::OnCompleteState::C;
        movie->showMotionTarget.motionSeq.OnCompleteEvent.AddListener([this] { ++ownCompletions; });
        live.Frames();
    }
    float Alpha() const {
        auto* group = panel->GetComponent<Platform::Group>();
        // Alpha runs from 0 to 1, so -1 makes a missing Group fail the comparison instead of
        // passing for a faded-out panel.
        return group ? group->alpha : -1;
    }
    // The active state is read when the action runs, not when Note is called, so the journal shows
    // whether a hide runs its action before or after it deactivates the panel.
    Ember::Action Note(std::string what) {
        return [this, what] { journal.push_back(what + (panel->ActiveSelf() ? "(active)" : "(inactive)")); };
    }

    AppTest::LiveScene live;
    SceneObject* panel = nullptr;
    DTViewerMovie* movie = nullptr;
    std::vector<std::string> journal;
    int ownCompletions = 0;
};

TEST_F(ViewerMovieTest, ShowActivatesAtOnceAndRunsPostShowAtTheEnd) {
    panel->SetActive(false);
    movie->Show(panel, Note("post-show"));
    EXPECT_TRUE(panel->ActiveSelf());
    live.Wait(0.1f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
    EXPECT_TRUE(journal.empty());
    live.Wait(0.2f);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"post-show(active)"}));
    EXPECT_EQ(ownCompletions, 0);
}

TEST_F(ViewerMovieTest, HideRunsPostHideThenDeactivates) {
    movie->Hide(panel, Note("post-hide"));
    live.Wait(0.1f);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_TRUE(journal.empty());
    live.Wait(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"post-hide(active)"}));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(ViewerMovieTest, ShowRightAfterHideLetsTheHideFinishFirst) {
    movie->Hide(panel, Note("post-hide"));
    live.Frames();
    movie->Show(panel, Note("post-show"));
    // Read before another frame passes: Show itself has completed the hide, run its action and
    // activated the panel again. With the order turned round, the hide's deactivation would switch
    // off the panel being shown.
    EXPECT_EQ(journal, (std::vector<std::string>{"post-hide(active)"}));
    EXPECT_TRUE(panel->ActiveSelf()) << "active again after the hide made it inactive";
    live.Wait(0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"post-hide(active)", "post-show(active)"}));
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(ViewerMovieTest, PanelDestroyedWhileHidingStopsQuietly) {
    movie->Hide(panel, Note("post-hide"));
    live.Frames();
    Platform::SceneLifecycle::Destroy(panel);
    live.Wait(0.3f);
    // Unlike the button's press, the hide is not completed on the way out: its action is dropped.
    EXPECT_TRUE(journal.empty());
}

}  // namespace
