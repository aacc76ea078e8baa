/*
 * Checks how lists of motion steps become running sequences, by stepping a bare engine at 60
 * frames per second and reading object values at chosen times. Some tests build steps in code
 * through the fixture's helpers, others load them from scene text or take their settings from a
 * shared config. The fixture's frame counter is the common clock: WaitUntil advances it, Marker
 * records it, and a test that plays several sequences sets it back to 0 before each build so that
 * times count from there.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "motion/Motion.h"
#include "motion/MotionSequence.h"
#include "motion/MotionSequenceConfig.h"
#include "motion/MotionSequenceEdit.h"
#include "motion/MotionSequenceTarget.h"
#include "platform/content/SceneFile.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

using namespace DT;
using Platform::SceneObject;
using Platform::Vec3;
using MT = Motion::MotionType;

namespace {

// A component holding both kinds of sequence holder, as the players and transitions do.
struct MotionHolder : Platform::Component {
    // These names are the keys the scene text uses: edit and target for the two holders, and Hit
    // for a callback's call entry.
    static void Describe(Platform::TypeBuilder<MotionHolder>& type) {
        type.Field("edit", &MotionHolder::edit).Field("target", &MotionHolder::target).Method("Hit", &MotionHolder::Hit);
    }
    void Hit() { ++hits; }
    MotionSequenceEdit edit{"Edit"};
    MotionSequenceTarget target{"Target"};
    int hits = 0;
};

class MotionTest : public ::testing::Test {
protected:
    // The type registry is one instance for the whole process while the fixture is made anew for
    // each test, so the type is registered only if an earlier test has not done it.
    MotionTest() : engine(Platform::EngineServices{}) {
        auto& registry = Platform::TypeRegistry::Instance();
        if (!registry.Find("TestMotionHolder")) Platform::RegisterComponent<MotionHolder>(registry, "TestMotionHolder");
    }

    // Steps the engine at 60 frames per second until `seconds` after the first build.
    void WaitUntil(float seconds) {
        // The time is absolute, not a further wait: WaitUntil(1) after WaitUntil(0.3f) runs frames
        // 19 to 60, and an earlier time runs none. The counter goes up before the engine steps, so
        // a callback sees the number of the frame it runs in.
        while (frame < std::lround(seconds * 60)) {
            ++frame;
            engine.Frame(1 / 60.f);
        }
    }
    // Building alone starts nothing, so this also calls Play. The sequence is returned for tests
    // that check or kill it.
    std::shared_ptr<Platform::Sequence> Play(MotionSequence& motions) {
        auto seq = motions.GetSequence();
        seq->Play();
        return seq;
    }
    // Sets just the kind, target, vector and duration. The other settings keep Motion's defaults,
    // which the cases below lean on, such as relative values and appended steps.
    static Motion Step(MT type, SceneObject* target, Vec3 xyz = {}, float duration = 1) {
        Motion m(target);
        m.motionType = type;
        m.xyz = xyz;
        m.duration = duration;
        return m;
    }
    // A callback step that notes the frame it ran on.
    Motion Marker(int& at) {
        Motion m = Step(MT::Callback, nullptr);
        // The listener keeps a reference to the caller's variable, so that variable must outlive
        // the sequence.
        m.callback.AddListener([this, &at] { at = frame; });
        return m;
    }

    Platform::Engine engine;
    // Frames stepped since the last reset. Setting it to 0 restarts the tests' count but does not
    // touch the engine or sequences already running.
    int frame = 0;
};

TEST_F(MotionTest, JoinedStepsStartTogetherAndAppendedOnesWaitForTheLonger) {
    SceneObject mover("mover"), grower("grower");
    int calledAt = -1;
    MotionSequence motions;
    motions.motions.push_back(Step(MT::Move, &mover, {0, 100, 0}, 1.0f));
    Motion scale = Step(MT::Scale, &grower, {2, 2, 1}, 0.6f);
    // Not appending makes the scale start together with the move before it.
    scale.isAppend = false;
    // The given scale is the end value itself; as a relative step it would be added to the
    // starting scale of 1.
    scale.isRelative = false;
    motions.motions.push_back(scale);
    Motion wait = Step(MT::Interval, nullptr, {}, 0.5f);
    wait.isAppend = false;  // an interval always follows everything before it
    motions.motions.push_back(wait);
    motions.motions.push_back(Marker(calledAt));

    auto seq = Play(motions);
    // After 0.3 s the move is at 0.3 of 100, so 30, and the scale is half way through its 0.6 s,
    // so 1.5 between 1 and 2.
    WaitUntil(0.3f);
    EXPECT_NEAR(mover.localPosition.y, 30, 0.5);
    EXPECT_NEAR(grower.localScale.x, 1.5, 0.01) << "the joined scale starts with the move";
    WaitUntil(1.0f);
    EXPECT_NEAR(mover.localPosition.y, 100, 1e-3);
    EXPECT_FLOAT_EQ(grower.localScale.x, 2);
    EXPECT_EQ(calledAt, -1);
    WaitUntil(2.0f);
    // The move ends at 1.0 s, later than the scale at 0.6 s. The interval then runs to 1.5 s,
    // which is frame 90.
    EXPECT_EQ(calledAt, 90) << "0.5 s after the longer step ended";
    EXPECT_TRUE(seq->IsComplete());
}

// One step on a child of a parent at x = 10; the child starts at (0, 20) with no turn.
struct StepCase {
    const char* name;
    // Gets a one-second move already aimed at the child and turns it into the step under test. It
    // may also change the parent or child, since it runs before the build.
    std::function<void(Motion&, SceneObject& parent, SceneObject& child)> prepare;
    // Reads the value that is compared. The group fade case gives -1 when no Group is there, which
    // matches neither of its expected alphas.
    std::function<float(SceneObject& child)> read;
    float t1, v1, t2, v2;  // seconds after the build and the value read then
};

// These read local values, so a step given in world terms shows up here with the parent's part
// taken off.
float Y(SceneObject& o) { return o.localPosition.y; }
float X(SceneObject& o) { return o.localPosition.x; }
float Turn(SceneObject& o) { return o.localEuler.z; }

// Without easing, progress is linear. A relative move of 100 from 20 passes 70 and ends at 120.
// World x 50 under a parent at 10 is local 40. A from-tween given 80 runs from 80 back to 20,
// passing 50; a relative one starts at 20 + 80 = 100 and passes 60. OutQuad at half time has done
// 0.75 of the way, so 95.
const StepCase kStepCases[] = {
    {"relative local move adds to the start",
     [](Motion& m, SceneObject&, SceneObject&) { m.isGlobal = false, m.xyz = {0, 100, 0}; }, Y, 0.5f, 70, 1, 120},
    {"absolute world move ends at the world point",
     [](Motion& m, SceneObject&, SceneObject&) { m.isRelative = false, m.xyz = {50, 20, 0}; }, X, 0.5f, 20, 1, 40},
    {"from-tween jumps to the given value and returns",
     [](Motion& m, SceneObject&, SceneObject&) { m.isGlobal = false, m.isFrom = true, m.isRelative = false, m.xyz = {0, 80, 0}; },
     Y, 0.5f, 50, 1, 20},
    {"relative from-tween starts at current plus given",
     [](Motion& m, SceneObject&, SceneObject&) { m.isGlobal = false, m.isFrom = true, m.xyz = {0, 80, 0}; }, Y, 0.5f, 60, 1, 20},
    {"delay holds the step back",
     [](Motion& m, SceneObject&, SceneObject&) { m.isGlobal = false, m.delay = 0.5f, m.xyz = {0, 100, 0}; }, Y, 1, 70, 1.5f, 120},
    {"easing shapes the progress",
     [](Motion& m, SceneObject&, SceneObject&) { m.easing = Platform::Ease::OutQuad, m.xyz = {0, 100, 0}; }, Y, 0.5f, 95, 1, 120},
    {"yoyo loops of a step come back",
     [](Motion& m, SceneObject&, SceneObject&) {
         // The first second goes from 20 up to 120 and the second one comes back, so 1.5 s reads
         // 70 on the way down.
         m.xyz = {0, 100, 0}, m.loopState = Motion::LoopState::UseLoop, m.loop = 2, m.loopType = Platform::LoopType::Yoyo;
     },
     Y, 1.5f, 70, 2, 20},
    {"scale is local even when global",
     [](Motion& m, SceneObject& p, SceneObject&) {
         // The parent's scale of 2 is there to show it is not divided out: the child ends at local
         // 3, not 1.5, and passes 2 on the way from 1.
         p.localScale = {2, 2, 1}, m.motionType = MT::Scale, m.isRelative = false, m.xyz = {3, 3, 1};
     },
     [](SceneObject& o) { return o.localScale.x; }, 0.5f, 2, 1, 3},
    {"Fast turns the short way across 360",
     [](Motion& m, SceneObject&, SceneObject& c) {
         // From 350 to 10 the short way is 20 degrees forward. The angle is not wrapped, so it
         // passes 360 and ends at 370.
         c.localEuler.z = 350, m.motionType = MT::Rotate, m.isGlobal = false, m.isRelative = false,
         m.rotateType = Motion::RotateType::Fast, m.xyz = {0, 0, 10};
     },
     Turn, 0.5f, 360, 1, 370},
    {"FastBeyond360 turns as given",
     [](Motion& m, SceneObject&, SceneObject& c) {
         // No rotateType is set, so this checks the default as well: the turn runs 340 degrees
         // backwards from 350 to 10 and passes 180.
         c.localEuler.z = 350, m.motionType = MT::Rotate, m.isGlobal = false, m.isRelative = false, m.xyz = {0, 0, 10};
     },
     Turn, 0.5f, 180, 1, 10},
    {"axis-add turns add even when not relative",
     [](Motion& m, SceneObject&, SceneObject& c) {
         // Although isRelative is off, the 90 is added to the starting 10, giving 100 at the end
         // and 55 half way.
         c.localEuler.z = 10, m.motionType = MT::Rotate, m.isRelative = false,
         m.rotateType = Motion::RotateType::LocalAxisAdd, m.xyz = {0, 0, 90};
     },
     Turn, 0.5f, 55, 1, 100},
    {"world turn takes away the parent's angle",
     [](Motion& m, SceneObject& p, SceneObject&) {
         // A world angle of 90 under a parent turned by 30 is a local 60, so the child passes 30
         // on its way from 0.
         p.localEuler.z = 30, m.motionType = MT::Rotate, m.isRelative = false, m.xyz = {0, 0, 90};
     },
     Turn, 0.5f, 30, 1, 60},
    {"group fade gives the target a group",
     [](Motion& m, SceneObject&, SceneObject&) { m.motionType = MT::Fade, m.isRelative = false, m.zeroOne = 0; },
     [](SceneObject& o) { auto* g = o.GetComponent<Platform::Group>(); return g ? g->alpha : -1; }, 0.5f, 0.5f, 1, 0},
    {"material fade changes the drawing's alpha",
     [](Motion& m, SceneObject&, SceneObject& c) {
         // This fade changes the color of a drawing, so the child needs an Image first. Its alpha
         // goes from 1 to 0.2 and passes 0.6.
         c.AddComponent<Platform::Image>();
         m.motionType = MT::Fade, m.fadeType = Motion::FadeType::MaterialAlpha, m.isRelative = false, m.zeroOne = 0.2f;
     },
     [](SceneObject& o) { return o.GetComponent<Platform::Image>()->color.a; }, 0.5f, 0.6f, 1, 0.2f},
};

TEST_F(MotionTest, StepsTweenTheirValueAsSet) {
    for (const StepCase& c : kStepCases) {
        SCOPED_TRACE(c.name);
        SceneObject parent("parent");
        parent.localPosition = {10, 0, 0};
        SceneObject* child = parent.CreateChild("child");
        child->localPosition = {0, 20, 0};
        MotionSequence motions;
        Motion m = Step(MT::Move, child);
        c.prepare(m, parent, *child);
        // The list takes a copy of m, so prepare has to finish its changes before this line.
        motions.motions.push_back(m);

        frame = 0;
        auto seq = Play(motions);
        WaitUntil(c.t1);
        EXPECT_NEAR(c.read(*child), c.v1, 0.01);
        WaitUntil(c.t2);
        EXPECT_NEAR(c.read(*child), c.v2, 0.01);
        // The objects and the step list belong to this round of the loop, so the sequence is
        // stopped before they are destroyed.
        seq->Kill();
    }
}

// Start and completion are counted once for the whole sequence, not once for each loop.
TEST_F(MotionTest, SequenceLoopsAndEvents) {
    struct Case {
        const char* name;
        MotionSequence::LoopState loopState;
        int loop;
        MotionSequence::LoopTypeInitials type;
        bool eventsOn;
        int starts, completes;
        float y;  // after 10 s
    };
    // One cycle moves the box by 100 in 1 s. Restarts end at 100 again, while three incremental
    // cycles add up to 300. The endless yoyo has done ten cycles after 10 s, an even number, so it
    // is back at 0 with no completion. With the loop switch off, a count of 3 is ignored.
    const Case cases[] = {
        {"two restarts complete once", MotionSequence::LoopState::Loop, 2, MotionSequence::LoopTypeInitials::R, true, 1, 1, 100},
        {"incremental cycles go on from the end", MotionSequence::LoopState::Loop, 3, MotionSequence::LoopTypeInitials::I, true, 1, 1, 300},
        {"an endless yoyo never completes", MotionSequence::LoopState::Loop, -1, MotionSequence::LoopTypeInitials::Y, true, 1, 0, 0},
        {"loop count without the switch plays once", MotionSequence::LoopState::Off, 3, MotionSequence::LoopTypeInitials::R, true, 1, 1, 100},
        {"events switched off stay silent", MotionSequence::LoopState::Off, 1, MotionSequence::LoopTypeInitials::R, false, 0, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject box("box");
        int starts = 0, completes = 0;
        MotionSequence motions;
        motions.motions.push_back(Step(MT::Move, &box, {0, 100, 0}, 1.0f));
        motions.loopState = c.loopState;
        motions.loop = c.loop;
        motions.loopType = c.type;
        motions.OnStartEvent.AddListener([&] { ++starts; });
        motions.OnCompleteEvent.AddListener([&] { ++completes; });
        // Both listeners are attached in every case; these two states decide whether they are
        // called. The last case leaves them unset and expects no calls.
        if (c.eventsOn) {
            motions.onStartState = MotionSequence::OnStartState::S;
            motions.onCompleteState = MotionSequence::OnCompleteState::C;
        }
        frame = 0;
        auto seq = Play(motions);
        WaitUntil(10);
        EXPECT_EQ(starts, c.starts);
        EXPECT_EQ(completes, c.completes);
        EXPECT_NEAR(box.localPosition.y, c.y, 0.01);
        // The endless case is still running here and would go on moving a box that no longer
        // exists.
        seq->Kill();
    }
}

TEST_F(MotionTest, BuiltSequenceWaitsForItsCaller) {
    SceneObject box("box");
    MotionSequence motions;
    motions.motions.push_back(Step(MT::Move, &box, {0, 100, 0}, 0.5f));
    auto seq = motions.GetSequence();
    // A full second passes, twice the length of the move, and the box must not have moved. The
    // move starts with Play at 1 s and is over by 1.5 s.
    WaitUntil(1);
    EXPECT_EQ(box.localPosition.y, 0);
    seq->Play();
    WaitUntil(2);
    EXPECT_NEAR(box.localPosition.y, 100, 1e-3);
}

// A step that cannot animate waits for its time instead, so later steps keep theirs;
// it is logged on its first build only.
TEST_F(MotionTest, StepThatCannotBeBuiltWaitsAndIsLoggedOnce) {
    struct Case {
        const char* name;
        std::function<Motion(SceneObject&)> make;
        // Part of the expected log message: the first says there is no target, the second that
        // there is no drawing.
        const char* log;
    };
    const Case cases[] = {
        {"move without target", [](SceneObject&) { return Step(MT::Move, nullptr, {0, 100, 0}); }, "ターゲットがない"},
        {"material fade without drawing",
         [](SceneObject& bare) {
             Motion m = Step(MT::Fade, &bare);
             m.fadeType = Motion::FadeType::MaterialAlpha;
             return m;
         },
         "描画がない"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject bare("bare");
        int calledAt = -1;
        MotionSequence motions;
        motions.motions.push_back(c.make(bare));
        motions.motions.push_back(Marker(calledAt));
        Platform::LogCapture log;
        // The same list is built twice under one log capture, so the count of 1 below covers both
        // builds.
        for (int build = 0; build < 2; ++build) {
            frame = 0;
            calledAt = -1;
            // The returned sequence is dropped, so this also relies on a playing sequence not
            // needing its caller to hold it. It is over before 1.5 s, so the first one cannot
            // write calledAt in the second round.
            Play(motions);
            WaitUntil(1.5f);
            // The failed step still takes its default 1 s, so the marker runs on frame 60.
            EXPECT_EQ(calledAt, 60);
        }
        EXPECT_EQ(log.Count(c.log), 1);
    }
}

TEST_F(MotionTest, ConfigGivesSettingsAndKeepsTheHoldersTargetsAndCallbacks) {
    auto config = std::make_shared<MotionSequenceConfig>();
    Motion move = Step(MT::Move, nullptr, {0, 100, 0}, 1.0f);
    move.isGlobal = false;
    Motion callback = Step(MT::Callback, nullptr);
    Motion wait = Step(MT::Interval, nullptr, {}, 0.5f);
    // The config's steps have no targets or callbacks; those come from the holder's own steps at
    // the same positions.
    config->motionSeq.motions = {move, callback, wait};

    SceneObject a("a"), b("b");
    int hits = 0;
    MotionSequenceTarget holder("Push Motion");
    holder.motionSeqConfig = config;
    holder.motionSeq.motions.push_back(Step(MT::Rotate, &a, {0, 0, 45}, 9.0f));
    holder.motionSeq.motions.push_back(Step(MT::Scale, &b));
    // The listener sits on a step set up as a scale. The config turns that position into a
    // callback step, and the listener then runs as its callback.
    holder.motionSeq.motions[1].callback.AddListener([&] { ++hits; });

    // Building applies the config first: two own steps meet three config steps, so the list grows
    // to three.
    auto seq = holder.GetSequence();
    ASSERT_EQ(holder.motionSeq.GetMotionLength(), 3);
    const auto& own = holder.motionSeq.GetMotions();
    EXPECT_EQ(own[0].target, &a);
    EXPECT_EQ(own[0].motionType, MT::Move);
    EXPECT_EQ(own[0].duration, 1.0f);
    EXPECT_EQ(own[1].target, &b);
    EXPECT_EQ(own[2].target, nullptr) << "a step the config added has no target";
    EXPECT_EQ(own[2].motionType, MT::Interval);
    // The label given to the holder survives, although the step settings were replaced.
    EXPECT_EQ(holder.motionSeq.motionLabel, "Push Motion");

    seq->Play();
    WaitUntil(2);
    EXPECT_NEAR(a.localPosition.y, 100, 1e-3);
    EXPECT_EQ(a.localEuler.z, 0) << "the own settings were replaced";
    EXPECT_EQ(hits, 1);
    // The move takes 1.0 s, the callback no time and the interval 0.5 s. The holder's own 9 s turn
    // is gone.
    EXPECT_FLOAT_EQ(seq->Duration(), 1.5f);

    // A shorter config trims the own list from the end, on both kinds of holder.
    auto shorter = std::make_shared<MotionSequenceConfig>();
    shorter->motionSeq.motions = {move};
    holder.motionSeqConfig = shorter;
    holder.ApplyConfig();
    ASSERT_EQ(holder.motionSeq.GetMotionLength(), 1);
    EXPECT_EQ(holder.motionSeq.motions[0].target, &a);

    MotionSequenceEdit edit("Enter From Back");
    // Four empty steps aimed at b meet a config of three, so the last is dropped. The third keeps
    // b as its target even though it becomes an interval, unlike the added step above.
    edit.motionSeq.AddEmptyMotion(4, &b);
    edit.motionSeqConfig = config;
    edit.ApplyConfig();
    ASSERT_EQ(edit.motionSeq.GetMotionLength(), 3);
    EXPECT_EQ(edit.motionSeq.motions[2].target, &b);
    EXPECT_EQ(edit.motionSeq.motions[2].motionType, MT::Interval);

    // Without a config the own steps are built as they are.
    MotionSequenceEdit plain;
    // With no config to apply, an empty step stays a move and the holder keeps the default label.
    plain.motionSeq.AddEmptyMotion(1, &b);
    plain.ApplyConfig();
    EXPECT_EQ(plain.motionSeq.motions[0].motionType, MT::Move);
    EXPECT_EQ(plain.motionSeq.motionLabel, "Motion");
}

TEST_F(MotionTest, SequencesLoadInlineAndFromASharedConfigFile) {
    const std::string text = R"(
scene: MotionScene
objects:
  - name: Root
    components:
      - TestMotionHolder:
          edit:
            motionSeq:
              onCompleteState: C
              OnCompleteEvent: [ { target: "/Root#TestMotionHolder", call: Hit } ]
              motions:
                - { target: Box, isGlobal: false, xyz: [0, 100, 0], duration: 0.5, easing: OutQuad }
                - { motionType: Rotate, target: Box, isAppend: false, rotateType: Fast, xyz: [0, 0, 90], duration: 0.25 }
                - motionType: Callback
                  callback: [ { target: "/Root#TestMotionHolder", call: Hit } ]
          target:
            motionSeqConfig: motions/button_push.yaml
            motionSeq: { motions: [ { target: Box } ] }
    children:
      - name: Box
)";
    // The context collects the loader's problems, so a failed build can report its first one.
    Platform::LoadContext context("MotionScene.yaml");
    auto scene = Platform::SceneFile::BuildFromText(text, context);
    ASSERT_TRUE(scene) << (context.Problems().empty() ? "" : context.Problems()[0].Text());
    SceneObject* root = scene->Roots()[0];
    SceneObject* box = root->FindChild("Box");
    auto* holder = root->GetComponent<MotionHolder>();

    const Motion& first = holder->edit.motionSeq.motions[0];
    EXPECT_EQ(first.target, box);
    EXPECT_EQ(first.easing, Platform::Ease::OutQuad);
    EXPECT_EQ(holder->edit.motionSeq.motions[1].rotateType, Motion::RotateType::Fast);
    EXPECT_TRUE(holder->edit.motionSeq.motions[1].isRelative) << "unset fields keep their defaults";
    // The move lasts 0.5 s with the turn joined to it. The callback step then calls Hit, and the
    // completion event calls it a second time because onCompleteState is set in the text.
    auto seq = holder->edit.GetSequence();
    seq->Play();
    WaitUntil(1);
    EXPECT_NEAR(box->localPosition.y, 100, 1e-3);
    EXPECT_NEAR(box->localEuler.z, 90, 1e-3);
    EXPECT_EQ(holder->hits, 2) << "the callback step and the completion event";

    ASSERT_TRUE(holder->target.motionSeqConfig);
    auto push = holder->target.GetSequence();
    push->Play();
    // The frame counter was not reset, so this runs one more second after the first sequence.
    WaitUntil(2);
    // The inline step names just its target, so the scale kind and its value come from the config
    // file.
    EXPECT_NEAR(box->localScale.x, 0.92f, 1e-4);
    EXPECT_EQ(holder->target.motionSeq.motions[0].target, box);
}

TEST_F(MotionTest, BadMotionContentIsRefusedWithItsLine) {
    const std::string assetPath = (UniqueTestFolder("motion") / "motion_with_target.yaml").string();
    {
        // The inner block closes the stream, so the text is in the file before a scene tries to
        // load it.
        std::ofstream asset(assetPath);
        asset << "motionSeq:\n  motions:\n    - { target: Box, duration: 1 }\n";
    }
    struct Case {
        const char* name;
        std::string field;
        std::string problem;
    };
    const Case cases[] = {
        {"unknown easing", "edit: { motionSeq: { motions: [ { easing: Wobbly } ] } }", "unknown value 'Wobbly'"},
        {"unknown step kind", "edit: { motionSeq: { motions: [ { motionType: Jump } ] } }", "unknown value 'Jump'"},
        {"config asset naming a scene object", "target: { motionSeqConfig: " + assetPath + " }",
         "an asset cannot refer to scene objects"},
        {"missing config asset", "target: { motionSeqConfig: motions/none.yaml }", "not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The text puts the field on the sixth line, after scene, objects, name, components and
        // the holder's own line. The line check below depends on this layout.
        const std::string text = "scene: Bad\nobjects:\n  - name: Root\n    components:\n      - TestMotionHolder:\n"
                                 "          " + c.field + "\n";
        Platform::LoadContext context("Bad.yaml");
        auto scene = Platform::SceneFile::BuildFromText(text, context);
        EXPECT_FALSE(scene);
        // Stops the test if no problem was recorded, because the next line reads the first one.
        ASSERT_FALSE(context.Problems().empty());
        EXPECT_NE(context.Problems()[0].Text().find(c.problem), std::string::npos) << context.Problems()[0].Text();
        // True when the expected text begins with "unknown", which picks the two cases whose wrong
        // value is in this text. The config asset cases are compared by message alone.
        if (c.problem.rfind("unknown", 0) == 0) {
            EXPECT_EQ(context.Problems()[0].line, 6);
        }
    }
}

}  // namespace
