#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "TweenClock.h"

using namespace Platform;

class TweenRunnerTest : public TweenClock {
protected:
    // A linear tween of `value` to `end`; the caller keeps the handle.
    std::shared_ptr<PropertyTween<float>> Slide(float& value, float end, float duration) {
        // Both lambdas refer to the caller's float, so it has to live until the last frame in
        // which this tween moves.
        auto tween = runner.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        // With linear easing the value is the elapsed share of the way, so 29 of 30 frames from 0
        // to 1 give 29/30.
        tween->SetEase(Ease::Linear);
        return tween;
    }
};

TEST_F(TweenRunnerTest, BoundTweenDiesSilentlyWithItsObject) {
    auto box = std::make_unique<SceneObject>("box");
    int completions = 0;
    auto move = runner.Move(*box, {0, 50, 0}, 1.0f);
    move->OnComplete([&] { ++completions; });
    auto holder = std::make_unique<SceneObject>("holder");
    auto timer = runner.NewSequence();
    // The timer moves no object, so only this link ties its life to `holder`.
    timer->AppendInterval(0.5f).AppendCallback([&] { ++completions; }).SetLink(*holder);

    Frames(10);
    box.reset();     // a use after free here is what the sanitizers look for
    holder.reset();
    // 70 frames in all pass both 0.5 s and 1 s, so a surviving tween would have raised
    // `completions`.
    Frames(60);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(timer->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, InsideASequenceAGoneTargetIsSkippedAndTheTimerGoesOn) {
    auto box = std::make_unique<SceneObject>("box");
    bool called = false;
    auto seq = runner.NewSequence();
    seq->Append(runner.Move(*box, {0, 50, 0}, 1.0f)).AppendCallback([&] { called = true; });
    Frames(10);
    box.reset();
    Frames(60);
    // The sequence itself has no link to `box`: only its step loses the target, and the callback
    // placed at 1 s still runs.
    EXPECT_TRUE(called);
    EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenRunnerTest, KillTweensOfEndsOnlyThatObjectsTweens) {
    SceneObject a, b;
    int completions = 0;
    runner.Move(a, {1, 0, 0}, 1)->OnComplete([&] { ++completions; });
    runner.Scale(a, {2, 2, 2}, 1);
    auto unbound = runner.NewSequence();
    unbound->AppendInterval(1).SetLink(a);
    auto other = runner.Move(b, {1, 0, 0}, 1);
    Frames(1);
    // The three are the move, the scale and the linked timer; with true they end as completed, but
    // only the move has a completion to count.
    EXPECT_EQ(runner.KillTweensOf(a, true), 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a.localPosition.x, 1);
    EXPECT_TRUE(other->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 1);
}

// Actions run during Update may end or make tweens anywhere, themselves included.
TEST_F(TweenRunnerTest, ActionsMayKillAndMakeTweensDuringUpdate) {
    float a = 0, b = 0, c = 0, d = 0;
    int bDone = 0, cDone = 0;
    std::vector<std::shared_ptr<PropertyTween<float>>> made;

    auto earlier = Slide(c, 1, 2.0f);  // runs before `first` in every frame
    earlier->OnComplete([&] { ++cDone; });
    auto first = Slide(a, 1, 0.5f);
    auto second = Slide(b, 1, 0.5f);  // would complete in the same frame as `first`
    second->OnComplete([&] { ++bDone; });
    auto self = Slide(d, 1, 2.0f);
    self->OnUpdate([&] {
        // d grows by 1/120 a frame: 25/120 = 0.208 is still below the limit, 26/120 = 0.217 passes
        // it.
        if (d > 0.21f) self->Kill();
    });
    first->OnComplete([&] {
        second->Kill();
        earlier->Kill();  // already moved this frame
        for (int i = 0; i < 20; ++i) made.push_back(Slide(d, 5, 1.0f));  // the runner's list grows
        first.reset();    // drops the last outside handle to the tween that is completing
    });

    Frames(30);
    EXPECT_EQ(bDone, 0);
    EXPECT_NEAR(b, 29.0f / 30, 1e-4) << "killed before its own last step";
    EXPECT_EQ(cDone, 0);
    EXPECT_FALSE(self->IsActive());
    const float stoppedD = d;
    EXPECT_NEAR(stoppedD, 26.0f / 120, 1e-4) << "stopped in the frame it asked";
    ASSERT_EQ(made.size(), 20u);
    EXPECT_TRUE(made[0]->IsActive());
    EXPECT_FALSE(made[0]->HasStarted()) << "a tween made during Update first moves on the next one";
    EXPECT_EQ(d, stoppedD);
    Frames(1);
    EXPECT_GT(d, stoppedD);
    EXPECT_NEAR(c, 0.25f, 1e-4) << "a killed tween stays where it was";
    EXPECT_EQ(runner.ActiveCount(), 20);
}

TEST_F(TweenRunnerTest, KillAllWithCompletionFromInsideACallbackCompletesEachOnce) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    auto slide = Slide(a, 1, 5);
    slide->OnComplete([&] { log.push_back("slide done"); });
    auto seq = runner.NewSequence();
    seq->AppendInterval(0.5f)
        .AppendCallback([&] {
            log.push_back("stop all");
            runner.KillAll(true);
            log.push_back("after stop all");
        })
        .AppendCallback([&] { log.push_back("last step"); })
        .Append(Slide(b, 1, 1))
        .OnComplete([&] {
            log.push_back("seq done");
            runner.KillAll(true);  // again, from the completion: nothing is left to complete
        });
    Frames(31);
    // The sequence is in the middle of its own callback when KillAll reaches it, so its remaining
    // steps and completion come after that callback returns, while the slide completes inside the
    // call.
    EXPECT_EQ(log, (std::vector<std::string>{"stop all", "slide done", "after stop all", "last step", "seq done"}));
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    Frames(60);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenRunnerTest, KillAllWithoutCompletionLeavesValuesWhereTheyAre) {
    float a = 0;
    int completions = 0;
    Slide(a, 1, 1)->OnComplete([&] { ++completions; });
    runner.NewSequence()->AppendInterval(1).AppendCallback([&] { ++completions; });
    Frames(30);
    // Half of the second has passed, so both were still due to complete within the next 60 frames.
    runner.KillAll(false);
    Frames(60);
    EXPECT_NEAR(a, 0.5f, 1e-4);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(runner.ActiveCount(), 0);
}

// A room torn down while its sequences run, then every tween completed (as leaving a
// scene does with KillAll(true)): nothing bound or linked to the room runs again,
// whoever ends it; the tweens of what lives on complete as asked.
TEST_F(TweenRunnerTest, CompletingAllAfterARoomIsDestroyedRunsNothingOfTheRoom) {
    auto room = std::make_unique<SceneObject>("room");
    SceneObject* panel = room->CreateChild("panel");
    SceneObject* text = panel->CreateChild("text");
    SceneObject survivor("survivor");
    std::vector<std::string> ran;
    const auto note = [&ran](const char* what) { return [&ran, what] { ran.push_back(what); }; };

    auto typing = runner.NewSequence();  // a typed message: waits and callbacks
    typing->AppendInterval(0.2f).AppendCallback(note("typed")).AppendInterval(5).AppendCallback(note("typed again"));
    typing->OnStart(note("typing start")).OnUpdate(note("typing update")).OnComplete(note("typing done"));
    typing->SetLink(*text);
    auto nested = runner.NewSequence();  // a movie: a sequence of sequences and tweens of the room's objects
    auto inner = runner.NewSequence();
    inner->Append(runner.Move(*panel, {0, 100, 0}, 2)->OnComplete(note("move done"))).AppendCallback(note("inner"));
    nested->Append(inner).Join(runner.Size(*panel, {10, 10}, 1));
    nested->Append(runner.Scale(*text, {2, 2, 2}, 1)).OnComplete(note("movie done")).SetLink(*panel);
    auto endless = runner.NewSequence();  // a blinking cursor
    endless->AppendInterval(0.3f).AppendCallback(note("blink")).SetLoops(-1, LoopType::Yoyo).SetLink(*text);
    auto bound = runner.Rotate(*panel, {0, 0, 90}, 3);  // a bound tween with a completion
    bound->OnComplete(note("rotate done"));
    auto mixed = runner.NewSequence();  // lives on, but holds a step bound to the room
    mixed->Append(runner.MoveX(*text, 50, 2)->OnComplete(note("room step done")))
        .AppendCallback(note("mixed callback"))
        .OnComplete(note("mixed done"))
        .SetLink(survivor);

    Frames(30);
    for (const char* what : {"typing start", "typed", "blink"})
        ASSERT_NE(std::find(ran.begin(), ran.end(), what), ran.end()) << what << ": the room's sequences run before it goes";
    ran.clear();
    room.reset();  // a use after free from here on is what the sanitizers look for
    runner.KillAll(true);
    EXPECT_EQ(ran, (std::vector<std::string>{"mixed callback", "mixed done"}));
    for (const auto& tween : {typing, nested, endless, mixed}) EXPECT_FALSE(tween->IsActive());
    EXPECT_FALSE(bound->IsActive());
    typing->Complete();  // a handle kept by someone else: still nothing runs
    nested->Kill(true);
    Frames(60);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_EQ(runner.ActiveCount(), 0);
}
