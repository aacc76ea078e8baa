/*
 * Builds tween sequences, steps them frame by frame at 60 frames a second, and checks when their
 * steps run and what values they leave. Callbacks write a label with the current frame number, so
 * a step at 1.5 s is expected as "@90". The value tweens made by the fixture are linear, which
 * lets expected values be worked out from the frame count. Loops, stopping midway, jumps, frames
 * of no time and refused steps are covered with the same few helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "TweenClock.h"

using namespace Platform;

class SequenceTest : public TweenClock {
protected:
    // Records "label@frame" when called.
    Tween::Action Mark(std::string label) {
        // The label is copied, but the frame is read when the callback runs, not when it is made.
        return [this, label] { events.push_back(label + "@" + std::to_string(frame)); };
    }
    // The tween keeps a reference to the value, so the variable must live as long as the tween can
    // still be updated.
    std::shared_ptr<PropertyTween<float>> Slide(float& value, float end, float duration) {
        auto tween = runner.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }
    using Events = std::vector<std::string>;
    Events events;
};

// Move (append), scale (join), interval 0.5 s, callback: the move and the scale start
// together, and the callback fires 0.5 s after the longer of the two has ended.
TEST_F(SequenceTest, AppendJoinIntervalAndCallbackStepFrameByFrame) {
    SceneObject box;
    auto seq = runner.NewSequence();
    seq->Append(runner.MoveX(box, 100, 1.0f)->SetEase(Ease::Linear).OnStart(Mark("move")).OnComplete(Mark("moved")))
        .Join(runner.Scale(box, {2, 2, 2}, 0.6f)->SetEase(Ease::Linear).OnStart(Mark("scale")).OnComplete(Mark("scaled")))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("callback"))
        .OnComplete(Mark("done"));
    // The longer of the two tweens that start together, 1.0 s, and then the 0.5 s interval.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);

    Frames(1);
    // One frame of a 60-frame move to 100, and below it one frame of a 36-frame scale from 1 to 2.
    EXPECT_NEAR(box.localPosition.x, 100.0f / 60, 1e-3);
    EXPECT_NEAR(box.localScale.x, 1 + 1.0f / 36, 1e-3);
    Frames(35);
    // Frame 36 is 0.6 s: the scale is done and the move has come 36 of its 60 frames.
    EXPECT_FLOAT_EQ(box.localScale.x, 2);
    EXPECT_NEAR(box.localPosition.x, 60, 1e-3);
    // Stops at frame 89, one short of the callback, to show that it does not come early.
    Frames(53);
    EXPECT_EQ(events, (Events{"move@1", "scale@1", "scaled@36", "moved@60"}));
    Frames(1);
    EXPECT_EQ(events, (Events{"move@1", "scale@1", "scaled@36", "moved@60", "callback@90", "done@90"}));
    EXPECT_FALSE(seq->IsActive());
}

// Insert, InsertCallback, Join after other steps, nested sequences, delays and
// PrependInterval all place their steps where they say.
TEST_F(SequenceTest, StepsLandAtTheirPlacesOnTheTimeline) {
    float value = 0, other = 0;
    auto inner = runner.NewSequence();
    // The callback sits at the end of the inner sequence, 0.25 s after wherever the outer one
    // places it.
    inner->AppendInterval(0.25f).AppendCallback(Mark("inner"));
    auto seq = runner.NewSequence();
    seq->AppendCallback(Mark("a"))                                             // 0
        .AppendInterval(0.5f)
        .AppendCallback(Mark("b"))                                             // 0.5
        .Append(inner)                                                         // 0.5 .. 0.75
        .Join(Slide(value, 1, 0.5f)->OnStart(Mark("joined")).OnComplete(Mark("joined end")))  // 0.5 .. 1
        .InsertCallback(0.25f, Mark("c"))
        .Insert(0.1f, Slide(other, 1, 0.2f)->SetDelay(0.1f).OnStart(Mark("delayed")))           // 0.2 .. 0.4
        .PrependInterval(0.5f)                                                 // all of it 0.5 s later
        .OnStart(Mark("start"))
        .OnComplete(Mark("done"));
    // The frames follow from the places above plus the 0.5 s put in front. "delayed" was inserted
    // at 0.1 s with a delay of 0.1 s, so it starts at 0.2 + 0.5 = 0.7 s, frame 42; "c" at 0.75 s
    // is frame 45. The sequence's own start is frame 1, because the gap in front belongs to it.
    Frames(90);
    EXPECT_EQ(events, (Events{"start@1", "a@30", "delayed@42", "c@45", "b@60", "joined@60", "inner@75",
                              "joined end@90", "done@90"}));
}

TEST_F(SequenceTest, TweensOneAfterAnotherContinueFromEachOther) {
    SceneObject box;
    auto seq = runner.NewSequence();
    // Start values have to be read when a tween begins, not when the chain is built with the box
    // still at 0. The first goes from 0 to 100, the second 30 down from there to 70, and the third
    // takes that 70 as its goal because From swaps the ends.
    seq->Append(runner.MoveY(box, 100, 0.5f)->SetEase(Ease::Linear))
        .Append(runner.MoveY(box, -30, 0.5f)->SetRelative().SetEase(Ease::Linear))
        .Append(runner.MoveY(box, 0, 0.5f)->From().SetEase(Ease::Linear));  // jumps to 0, back to 70
    // 0.75 s is halfway through the second tween: 100 - 15 = 85.
    Frames(45);
    EXPECT_NEAR(box.localPosition.y, 85, 1e-3);
    // Frame 61, one frame into the third tween, which covers 70 in 30 frames.
    Frames(16);
    EXPECT_NEAR(box.localPosition.y, 70.0f / 30, 1e-3);
    Frames(29);
    EXPECT_FLOAT_EQ(box.localPosition.y, 70);
}

// What one loop type should leave behind: the value after the last loop and the order of the
// callbacks.
struct SequenceLoopCase {
    LoopType type;
    int loops;
    float end;
    std::vector<std::string> events;
};

TEST_F(SequenceTest, LoopsReplayTheTimelineCallbacksIncluded) {
    // One pass adds 10. Restart begins again from 0 and ends at 10, a yoyo of two passes comes
    // back to 0, and three incremental passes build on each other up to 30.
    const SequenceLoopCase kCases[] = {
        {LoopType::Restart, 2, 10, {"s", "e", "s", "e", "done"}},
        // the way back passes the steps in reverse; the turning point fires once
        {LoopType::Yoyo, 2, 0, {"s", "e", "s", "done"}},
        {LoopType::Incremental, 3, 30, {"s", "e", "s", "e", "s", "e", "done"}},
    };
    for (const SequenceLoopCase& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A list for this case alone, so that a case does not see the labels of the one before.
        std::vector<std::string> log;
        float value = 0;
        auto seq = runner.NewSequence();
        seq->AppendCallback([&] { log.push_back("s"); })
            .Append(Slide(value, 10, 1)->SetRelative())
            .AppendCallback([&] { log.push_back("e"); })
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { log.push_back("done"); });
        // One and a half passes of 1 s. Restart is at 5 on its second pass, yoyo at 5 on its way
        // back, and incremental at 10 + 5 = 15.
        Frames(90);
        if (c.type == LoopType::Yoyo) EXPECT_NEAR(value, 5, 1e-3) << "halfway back";
        else EXPECT_NEAR(value, c.type == LoopType::Restart ? 5 : 15, 1e-3);
        // Goes half a second of updates past the end, so a callback repeated after completion
        // would show in the list.
        Frames(60 * c.loops);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(log, c.events);
    }
}

TEST_F(SequenceTest, EndlessYoyoSequenceNeverCompletes) {
    SceneObject box;
    int completions = 0, turns = 0;
    auto seq = runner.NewSequence();
    seq->Append(runner.MoveY(box, 50, 0.5f))
        .AppendCallback([&] { ++turns; })
        .SetLoops(-1, LoopType::Yoyo)
        .OnComplete([&] { ++completions; });
    // 100 s are 200 passes of half a second, 100 forward and 100 back. The callback sits at the
    // far end, where a forward pass turns into the way back, so it counts 100.
    Frames(60 * 100);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(seq->IsPlaying());
    EXPECT_EQ(turns, 100) << "once per forward cycle: the turning point fires once";
    EXPECT_GE(box.localPosition.y, 0);
    EXPECT_LE(box.localPosition.y, 50);
}

// What each way of stopping a sequence midway leaves behind.
TEST_F(SequenceTest, StoppingMidwayCompletesOrLeavesTheRest) {
    // One way to stop, when it is asked for, and the callbacks and value it should leave.
    struct StopCase {
        const char* name;
        std::function<void(Sequence&)> stop;
        bool fromInsideB;  // asked from the callback at 1 s instead of at 0.5 s from outside
        Events events;
        float value;
    };
    // At 0.5 s only "a" has run and the slide has not begun, which is why a kill leaves the value
    // at 0. Complete(false) skips the tween's own "slid" as well as the sequence's callbacks, yet
    // it brings the value to 100 and still reports "done". The doubled Complete must give a single
    // "done".
    const StopCase kCases[] = {
        {"Complete", [](Sequence& s) { s.Complete(); }, false, {"a", "b", "slid", "c", "done"}, 100},
        {"Complete skipping callbacks", [](Sequence& s) { s.Complete(false); }, false, {"a", "done"}, 100},
        {"Kill", [](Sequence& s) { s.Kill(); }, false, {"a"}, 0},
        {"Kill(true)", [](Sequence& s) { s.Kill(true); }, false, {"a", "b", "slid", "c", "done"}, 100},
        {"Complete from inside", [](Sequence& s) { s.Complete(); s.Complete(); }, true,
         {"a", "b", "slid", "c", "done"}, 100},
        {"Kill from inside", [](Sequence& s) { s.Kill(); }, true, {"a", "b"}, 0},
        {"Goto from inside", [](Sequence& s) { s.Goto(0.5f); }, true, {"a", "b"}, 0},
    };
    for (const StopCase& c : kCases) {
        SCOPED_TRACE(c.name);
        Events log;
        float value = 0;
        // The callback below captures this pointer by reference. A copy inside the sequence's own
        // step would make the sequence keep itself alive.
        auto seq = runner.NewSequence();
        // Makes a callback that holds its own copy of the label and a reference to this case's
        // list.
        auto record = [&log](std::string label) { return [&log, label] { log.push_back(label); }; };
        seq->AppendCallback(record("a"))
            .AppendInterval(1)
            .AppendCallback([&, stop = c.stop, inside = c.fromInsideB] {
                // Logged before stopping, so "b" is in the list whatever the stop does.
                log.push_back("b");
                if (inside) stop(*seq);
            })
            .Append(Slide(value, 100, 1)->OnComplete(record("slid")))
            .AppendCallback(record("c"))
            .OnComplete(record("done"));
        Frames(30);
        if (!c.fromInsideB) c.stop(*seq);
        // From inside, 30 more frames bring the playhead to the callback at 1 s. From outside, the
        // stop has already been made and one frame is enough.
        Frames(c.fromInsideB ? 30 : 1);
        // Left running, this case would reach the callback at 1 s again and jump back again,
        // without end. It is checked here and then killed, which also keeps "b" to one entry.
        if (std::string(c.name) == "Goto from inside") {
            EXPECT_TRUE(seq->IsActive());
            EXPECT_NEAR(seq->Position(), 0.5f, 1e-6) << "the jump happens once the callback has returned";
            seq->Kill();
        }
        // As long as the whole 2 s timeline, so any step still pending after the stop would show
        // up.
        Frames(120);
        EXPECT_EQ(log, c.events);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_FALSE(seq->IsActive());
    }
}

TEST_F(SequenceTest, ZeroLengthSequenceCompletesOnTheNextUpdate) {
    auto seq = runner.NewSequence();
    seq->AppendCallback(Mark("step")).AppendCallback(Mark("step")).OnComplete(Mark("done"));
    auto empty = runner.NewSequence();
    empty->OnComplete(Mark("empty done"));
    // Building a sequence runs nothing, even when its steps lie at time 0.
    EXPECT_TRUE(events.empty());
    // One frame runs both steps in order and completes the sequence, and a sequence without any
    // steps completes as well.
    Frames(1);
    EXPECT_EQ(events, (Events{"step@1", "step@1", "done@1", "empty done@1"}));
}

// With the game clock stopped every frame brings zero time; a callback at the playhead
// must not run again on each of them.
TEST_F(SequenceTest, FramesOfNoTimeDoNotRepeatCallbacks) {
    float value = 0;
    auto seq = runner.NewSequence();
    seq->AppendCallback(Mark("start"))
        .Append(Slide(value, 1, 0.5f)->OnComplete(Mark("slid")))
        .AppendCallback(Mark("half"))
        .AppendInterval(0.5f);
    // Calls the runner directly with zero as its first time, so the frame count stays at 0 and the
    // marks below read "@0".
    for (int i = 0; i < 3; ++i) runner.Update(0, kFrame);
    seq->Goto(0.5f);  // exactly onto the end of the slide and the callback
    for (int i = 0; i < 3; ++i) runner.Update(0, kFrame);
    // A frame with real time then moves on from 0.5 s, and the steps at that point must not run
    // again.
    Frames(1);
    EXPECT_EQ(events, (Events{"start@0", "slid@0", "half@0"}));
}

TEST_F(SequenceTest, PauseGotoAndRestart) {
    float value = 0;
    auto seq = runner.NewSequence();
    seq->AppendCallback(Mark("a")).Append(Slide(value, 10, 1)).AppendCallback(Mark("b"));
    // Paused is still active: the sequence stays with the runner but does not advance.
    seq->Pause();
    Frames(30);
    EXPECT_TRUE(seq->IsActive());
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_TRUE(events.empty());

    // A jump works while paused. It passes the callback at 0, so "a" runs at once, at frame 30,
    // and the slide is set to three quarters of 10.
    seq->Goto(0.75f);
    EXPECT_NEAR(value, 7.5f, 1e-4);
    EXPECT_EQ(events, (Events{"a@30"}));
    // Puts the value back to 0 within the call and ends the pause. The callback at 0 waits for the
    // next frame, hence "a@31".
    seq->Restart();
    EXPECT_EQ(value, 0);
    Frames(30);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_EQ(events, (Events{"a@30", "a@31"})) << "restarted, the first step runs again";
    // Frame 90 is 60 frames after the restart at frame 30, the full second of the slide, so "b"
    // runs.
    Frames(30);
    EXPECT_EQ(events, (Events{"a@30", "a@31", "b@90"}));
}

TEST_F(SequenceTest, MisplacedStepsAreRefusedWithAnError) {
    LogCapture log;
    float value = 0;
    // One tween is offered to both sequences; the first to take it keeps it.
    auto tween = Slide(value, 1, 1);
    auto first = runner.NewSequence();
    auto second = runner.NewSequence();
    first->Append(tween);
    second->Append(tween);             // already in a sequence
    second->Append(second);            // itself
    first->Append(nullptr);
    second->Append(first);
    first->Append(second);             // would contain itself
    // Four of the six appends are refused: the tween already taken, the sequence into itself, the
    // null, and the one that would close a ring. Second holds first, so its length is the 1 s of
    // the tween inside.
    EXPECT_EQ(log.Count("Tween :"), 4);
    EXPECT_FLOAT_EQ(second->Duration(), 1);

    // After this frame the sequence has begun, and from then on its timeline is fixed: the
    // interval is refused with a fifth error and the length stays 1.
    Frames(1);
    second->AppendInterval(5);         // already started
    EXPECT_FLOAT_EQ(second->Duration(), 1);
    EXPECT_EQ(log.Count("Tween :"), 5);
}
