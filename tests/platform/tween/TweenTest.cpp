/*
 * Pins down how a single tween runs from its making to its end: where it starts, how delay, pause
 * and loops shape it, what stopping does, and which field each builder moves. Tests set a tween up
 * before its first frame, because the start value is read when it starts, then step whole frames
 * and compare; 30 frames are 0.5 s. Linear easing usually makes the expected value a plain
 * fraction of the way. The cases of a table share one runner, so each runs its tween out before
 * the next begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "TweenClock.h"

using namespace Platform;

class TweenTest : public TweenClock {};

TEST_F(TweenTest, RelativeMoveEndsAtStartPlusChangeReadWhenItStarts) {
    SceneObject box;
    box.localPosition = {5, 20, 0};
    auto move = runner.Move(box, {0, 100, 0}, 1.0f);
    move->SetRelative().SetEase(Ease::Linear);
    Frames(30);
    // Half of the change of 100 on top of the starting 20 gives 70; x keeps its 5 because its
    // change is 0.
    EXPECT_NEAR(box.localPosition.y, 70, 1e-3);
    Frames(30);
    EXPECT_EQ(box.localPosition, (Vec3{5, 120, 0}));
    EXPECT_FALSE(move->IsActive());

    // A delayed tween reads its start when the delay is over, not when it was made.
    auto late = runner.MoveY(box, 100, 0.5f);
    late->SetRelative().SetDelay(0.5f);
    Frames(10);
    // Frame 10 falls inside the 30 frames of delay, so the tween starts from 50 and ends at 150; a
    // start read when it was made would give 120 + 100 = 220.
    box.localPosition.y = 50;
    Frames(50);
    EXPECT_FLOAT_EQ(box.localPosition.y, 150);
}

// `start` and `end` are the values expected when the property holds 10 and the tween is given 4.
struct FromCase {
    bool from, relative;
    float start, end;
};

TEST_F(TweenTest, FromAndRelativeChooseWhereTheValueStartsAndEnds) {
    const FromCase kCases[] = {
        {false, false, 10, 4},   // to 4
        {false, true, 10, 14},   // by 4
        {true, false, 4, 10},    // from 4 back to the current 10
        {true, true, 14, 10},    // from current + 4 back to 10
    };
    for (const FromCase& c : kCases) {
        SCOPED_TRACE(std::string(c.from ? "from" : "to") + (c.relative ? " relative" : ""));
        float value = 10;
        auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 4, 0.5f);
        tween->From(c.from).SetRelative(c.relative).SetEase(Ease::Linear);
        // The start is read in this frame, which is also 1/30 of the 0.5 s: from 10 to 4 the value
        // becomes 10 - 6/30 = 9.8.
        Frames(1);
        EXPECT_FLOAT_EQ(tween->StartValue(), c.start);
        EXPECT_NEAR(value, c.start + (c.end - c.start) / 30, 1e-4);
        Frames(29);
        EXPECT_FLOAT_EQ(value, c.end);
    }
}

// Values expected after 1.25 s, 2.25 s and 3 s, that is a quarter into the second and third cycles
// and at the end.
struct LoopCase {
    LoopType type;
    float at1_25, at2_25, atEnd;
};

TEST_F(TweenTest, LoopsRestartTurnBackOrContinue) {
    // Incremental starts each cycle where the last one ended: 10 + 2.5, then 20 + 2.5, then 30.
    // Yoyo ends at 10 because the third of three cycles runs forward again.
    const LoopCase kCases[] = {
        {LoopType::Restart, 2.5f, 2.5f, 10},
        {LoopType::Yoyo, 7.5f, 2.5f, 10},  // the second cycle runs from 10 back to 0
        {LoopType::Incremental, 12.5f, 22.5f, 30},
    };
    for (const LoopCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        float value = 0;
        int completions = 0;
        auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10, 1.0f);
        tween->SetLoops(3, c.type).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        Frames(75);
        EXPECT_NEAR(value, c.at1_25, 1e-3);
        Frames(60);
        EXPECT_NEAR(value, c.at2_25, 1e-3);
        Frames(45);
        EXPECT_FLOAT_EQ(value, c.atEnd);
        Frames(30);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tween->CompletedLoops(), 3);
    }
}

TEST_F(TweenTest, EndlessYoyoNeverCompletesNotEvenWhenStoppedWithCompletion) {
    float value = 0;
    int completions = 0;
    auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10, 0.5f);
    tween->SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completions; });
    // Each starts at the opposite end of the range, so the checks below hold only if the value
    // really came near 0 and 10.
    float lowest = 10, highest = 0;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_TRUE(tween->IsActive());
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 9.9f);
    // 600 frames hold 20 cycles of 30 frames; one less is accepted, so the test does not depend on
    // how summed frame times round at the last turn.
    EXPECT_GE(tween->CompletedLoops(), 19);

    tween->Kill(true);  // ends the current cycle, but an endless loop has no completion
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completions, 0);
}

// Endless loops are left out of the tweens that end by themselves; paused ones still count.
TEST_F(TweenTest, FiniteCountLeavesOutEndlessLoops) {
    float a = 0, b = 0;
    auto endless = runner.To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 0.5f);
    endless->SetLoops(-1, LoopType::Yoyo);
    auto once = runner.To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 0.5f);
    once->Pause();
    Frames(1);
    EXPECT_EQ(runner.ActiveCount(), 2);
    EXPECT_EQ(runner.FiniteActiveCount(), 1);
    once->Play();
    Frames(60);
    EXPECT_FALSE(once->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 1);
    EXPECT_EQ(runner.FiniteActiveCount(), 0);
}

// Every way of stopping with completion leaves the end state and runs the completion once.
TEST_F(TweenTest, StoppingWithCompletionRunsTheCompletionOnce) {
    struct StopCase {
        const char* name;
        std::function<void(TweenRunner&, ValueTween&)> stop;
    };
    const StopCase kCases[] = {
        {"Complete", [](TweenRunner&, ValueTween& t) { t.Complete(); }},
        {"Complete twice", [](TweenRunner&, ValueTween& t) { t.Complete(); t.Complete(); }},
        {"Kill(true)", [](TweenRunner&, ValueTween& t) { t.Kill(true); }},
        {"KillAll(true)", [](TweenRunner& r, ValueTween&) { r.KillAll(true); }},
        {"Goto past the end", [](TweenRunner&, ValueTween& t) { t.Goto(5); }},
        {"Complete from its own update", [](TweenRunner&, ValueTween& t) {
             // Here nothing stops yet: the action runs in the next update, and completes the tween
             // while that update is still under way.
             t.OnUpdate([&t] { t.Complete(); t.Complete(); });
         }},
    };
    for (const StopCase& c : kCases) {
        SCOPED_TRACE(c.name);
        float value = 0;
        int completions = 0;
        auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 8, 1.0f);
        tween->OnComplete([&] { ++completions; });
        Frames(20);
        c.stop(runner, *tween);
        // These frames let the last case act at all, and would show a second completion in the
        // others.
        Frames(2);
        EXPECT_FLOAT_EQ(value, 8);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST_F(TweenTest, KillStopsWhereItIsAndTheHandleStaysSafe) {
    float value = 0;
    int completions = 0;
    auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10, 1.0f);
    tween->SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    Frames(30);
    tween->Kill();
    const float stopped = value;
    EXPECT_NEAR(stopped, 5, 1e-3);
    Frames(60);
    // The test's handle keeps the killed tween in existence, so these calls are allowed, but they
    // must neither bring it back, move the value nor run the completion.
    tween->Complete();
    tween->Restart();
    tween->Goto(1);
    Frames(60);
    EXPECT_EQ(value, stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdateNotWhenMade) {
    float value = 0;
    int completions = 0;
    auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 3, 0);
    tween->OnComplete([&] { ++completions; });
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completions, 0);
    // A duration of 0 must count as over at once; waiting for time to pass would never end it
    // here.
    runner.Update(0, 0);  // even a frame of no time
    EXPECT_EQ(value, 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayPauseAndUnscaledTime) {
    float scaled = 0, unscaled = 0;
    int doneAt = 0;
    auto a = runner.To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 0.5f);
    a->SetDelay(0.5f).OnComplete([&] { doneAt = frame; });
    auto b = runner.To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 0.5f);
    b->SetUnscaled();

    // The runner is stepped directly here: the first argument is game time, the second unscaled
    // time. `frame` stays 0, so these 30 frames are not part of the 90 checked below.
    for (int i = 0; i < 30; ++i) runner.Update(0, kFrame);  // game time stopped
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);

    Frames(29);
    EXPECT_EQ(scaled, 0) << "still waiting its delay";
    a->Pause();
    Frames(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_TRUE(a->IsActive());
    EXPECT_FALSE(a->IsPlaying());
    a->Play();
    // 29 + 30 played frames make 59, one short of the 60 that delay and duration take; the 30
    // paused ones bring the frame number to 89.
    Frames(30);
    EXPECT_EQ(doneAt, 0);
    Frames(1);
    EXPECT_EQ(doneAt, 90) << "delay 0.5 s + duration 0.5 s of playing time, 30 frames paused";
}

TEST_F(TweenTest, RestartGoesBackToTheStartAndWaitsTheDelayAgain) {
    float value = 2;
    auto tween = runner.To<float>([&] { return value; }, [&](float v) { value = v; }, 10, 1.0f);
    tween->SetDelay(0.25f).SetEase(Ease::Linear);
    Frames(45);
    // 15 frames of delay leave 30 of motion: halfway from 2 to 10 is 6.
    EXPECT_NEAR(value, 6, 1e-3);
    tween->Restart();
    // Restart writes the start value at once, before another update; the delay then holds it there
    // for 15 frames.
    EXPECT_FLOAT_EQ(value, 2);
    Frames(15);
    EXPECT_FLOAT_EQ(value, 2);
    Frames(30);
    EXPECT_NEAR(value, 6, 1e-3);
}

// `middle` and `end` are not wrapped into 0 to 360. From 350 to 10 the plain change is -340 and
// the short one +20, so the short turn ends at 370.
struct TurnCase {
    float from, to;
    bool shortest;
    float middle, end;
};

TEST_F(TweenTest, RotationTurnsTheShortWayOnlyWhenAsked) {
    const TurnCase kCases[] = {
        {350, 10, false, 180, 10},    // as given: back through 180
        {350, 10, true, 360, 370},    // the short way forward over 360
        {10, 350, true, 0, -10},
        {0, -720, false, -360, -720}, // two full turns
    };
    for (const TurnCase& c : kCases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        SceneObject dial;
        dial.localEuler = {0, 0, c.from};
        auto turn = runner.Rotate(dial, {0, 0, c.to}, 1.0f);
        turn->SetShortestTurn(c.shortest).SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(dial.localEuler.z, c.middle, 1e-2);
        Frames(30);
        EXPECT_FLOAT_EQ(dial.localEuler.z, c.end);
    }
}

// Each builder drives its own field, halfway at half time and exactly at the end.
TEST_F(TweenTest, ObjectBuildersDriveTheirFields) {
    SceneObject parent;
    parent.localPosition = {100, 0, 0};
    SceneObject* object = parent.CreateChild("object");
    auto* group = object->AddComponent<Group>();
    auto* image = object->AddComponent<Image>();
    image->fillAmount = 0;

    // `make` is a function so that a tween is made only when its case comes up; made with the
    // table, all would run together from the first frame.
    struct BuilderCase {
        const char* name;
        std::function<std::shared_ptr<ValueTween>()> make;
        std::function<float()> read;
        float middle, end;
    };
    // The order matters, since cases start where earlier ones left the object: MoveY runs from the
    // 40 that Move reached, and MoveWorld from 100 + 30 = 130 in the world, so its middle is 115.
    const BuilderCase kCases[] = {
        {"Move", [&] { return runner.Move(*object, {0, 40, 0}, 1); }, [&] { return object->localPosition.y; }, 20, 40},
        {"MoveX", [&] { return runner.MoveX(*object, 30, 1); }, [&] { return object->localPosition.x; }, 15, 30},
        {"MoveY", [&] { return runner.MoveY(*object, 0, 1); }, [&] { return object->localPosition.y; }, 20, 0},
        {"MoveWorld", [&] { return runner.MoveWorld(*object, {100, 0, 0}, 1); },
         [&] { return object->WorldPosition().x; }, 115, 100},
        {"Scale", [&] { return runner.Scale(*object, {3, 3, 1}, 1); }, [&] { return object->localScale.x; }, 2, 3},
        {"Size", [&] { return runner.Size(*object, {300, 50}, 1); }, [&] { return object->rectSize.x; }, 200, 300},
        {"Fade group", [&] { return runner.Fade(*group, 0, 1); }, [&] { return group->alpha; }, 0.5f, 0},
        {"Fade graphic", [&] { return runner.Fade(*image, 0, 1); }, [&] { return image->color.a; }, 0.5f, 0},
        {"Tint", [&] { return runner.Tint(*image, Color{1, 0, 1, 0}, 1); }, [&] { return image->color.g; }, 0.5f, 0},
        {"Fill", [&] { return runner.Fill(*image, 1, 1); }, [&] { return image->fillAmount; }, 0.5f, 1},
    };
    for (const BuilderCase& c : kCases) {
        SCOPED_TRACE(c.name);
        c.make()->SetEase(Ease::Linear);
        Frames(30);
        EXPECT_NEAR(c.read(), c.middle, 1e-3);
        Frames(30);
        EXPECT_FLOAT_EQ(c.read(), c.end);
    }
}

TEST_F(TweenTest, RevealShowsTheLettersOneByOne) {
    SceneObject box;
    auto* text = box.AddComponent<Text>();
    text->text = "Hello";
    auto reveal = runner.Reveal(*text, 0.5f);  // 0.1 s per letter
    EXPECT_EQ(text->visibleCharacters, -1) << "untouched until it starts";
    std::vector<int> shown;
    for (int i = 0; i < 5; ++i) {
        Frames(6);
        shown.push_back(text->visibleCharacters);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(reveal->IsActive());
}

TEST_F(TweenTest, IntegersColoursAndVectorsBlend) {
    int count = 0;
    Color colour{0, 0, 0, 1};
    Vec2 size{0, 0};
    runner.To<int>([&] { return count; }, [&](int v) { count = v; }, 10, 1)->SetEase(Ease::Linear);
    runner.To<Color>([&] { return colour; }, [&](Color v) { colour = v; }, Color{1, 0.5f, 0, 0}, 1)
        ->SetEase(Ease::Linear);
    runner.To<Vec2>([&] { return size; }, [&](Vec2 v) { size = v; }, Vec2{10, -10}, 1)->SetEase(Ease::Linear);
    // 18 of 60 frames is 0.3 of the way: alpha falls from 1 to 0.7 and y from 0 to -3.
    Frames(18);
    EXPECT_EQ(count, 3);
    EXPECT_NEAR(colour.r, 0.3f, 1e-4);
    EXPECT_NEAR(colour.g, 0.15f, 1e-4);
    EXPECT_NEAR(colour.a, 0.7f, 1e-4);
    EXPECT_NEAR(size.y, -3, 1e-4);
    Frames(42);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(colour, (Color{1, 0.5f, 0, 0}));
}
