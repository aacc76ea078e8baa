/*
 * Turns one edited step into a tween or wait and adds it to a sequence. Callback and Interval
 * steps are added directly; the others first pick a tween by motion type, then share one tail that
 * applies start value, delay, easing, relative mode and loops. A step that cannot be animated goes
 * through the same tail with a tween that changes nothing, so the steps after it keep their time.
 * Building leaves the step's settings alone but may add a Group to the target.
 */
#include "motion/Motion.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"

namespace DT {

using Platform::SceneObject;
using Platform::Vec3;

namespace {

// The engine turns objects about z (a half turn about x or y mirrors them), so the
// angles of an object in the world are those of its parents added to its own.
Vec3 WorldEuler(const SceneObject& object) {
    Vec3 euler = object.localEuler;
    // Sums the whole parent chain: an object at 20 degrees under parents at 30 and 10 gives 60.
    for (const SceneObject* p = object.Parent(); p; p = p->Parent()) euler = euler + p->localEuler;
    return euler;
}

void SetWorldEuler(SceneObject& object, Vec3 euler) {
    // The inverse of WorldEuler: a world angle of 90 under parents that sum to 40 is stored as a
    // local 50. An object without a parent takes the angles unchanged.
    const Vec3 parents = object.Parent() ? WorldEuler(*object.Parent()) : Vec3{};
    object.localEuler = euler - parents;
}

const char* TypeName(Motion::MotionType type) {
    switch (type) {
        case Motion::MotionType::Move: return "Move";
        case Motion::MotionType::Rotate: return "Rotate";
        case Motion::MotionType::Scale: return "Scale";
        case Motion::MotionType::Fade: return "Fade";
        case Motion::MotionType::Interval: return "Interval";
        case Motion::MotionType::Callback: return "Callback";
    }
    return "?";
}

}  // namespace

Motion::Motion(SceneObject* baseTarget) { SetBaseTarget(baseTarget); }

void Motion::SetBaseTarget(SceneObject* baseTarget) {
    if (!target) target = baseTarget;
}

void Motion::SyncData(Motion& motion) const {
    // Copied field by field, so a setting added to Motion is shared with holders only when it gets
    // a line here too.
    motion.isAppend = isAppend;
    motion.isGlobal = isGlobal;
    motion.motionType = motionType;
    motion.loopState = loopState;
    motion.rotateType = rotateType;
    motion.isFrom = isFrom;
    motion.isRelative = isRelative;
    motion.xyz = xyz;
    motion.zeroOne = zeroOne;
    motion.delay = delay;
    motion.duration = duration;
    motion.loop = loop;
    motion.fadeType = fadeType;
    motion.easing = easing;
    motion.loopType = loopType;
}

void Motion::Report(const char* problem) const {
    // The flag is mutable because building is const. It is a plain member, so copying a step that
    // has already reported copies its silence as well.
    if (reported_) return;
    reported_ = true;
    Platform::Log::Error(std::string("DT : Motion (") + TypeName(motionType) + ") > " + problem);
}

Platform::Sequence& Motion::GetSequence(Platform::Sequence& seq) const {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) {
        Report("エンジンがないので作れないよ");
        return seq;
    }
    return GetSequence(seq, engine->Tweens());
}

Platform::Sequence& Motion::GetSequence(Platform::Sequence& seq, Platform::TweenRunner& runner) const {
    if (motionType == MotionType::Callback) {
        // The event is copied into the closure, so the sequence does not depend on this step still
        // existing when it runs.
        seq.AppendCallback([event = callback] { event.Invoke(); });
        return seq;
    }
    if (motionType == MotionType::Interval) {
        // Delay and duration become one wait: 0.5 and 1 give 1.5 seconds. isAppend is not
        // consulted for this type or for callbacks; both go at the end of the sequence.
        seq.AppendInterval(delay + duration);
        return seq;
    }

    std::shared_ptr<Platform::ValueTween> tween;
    // A local copy, since the add-type rotations force it on and the placeholder tween turns it
    // off without changing the edited setting.
    bool relative = isRelative;
    if (!target) {
        Report("ターゲットがないので、その時間だけ待つよ");
    } else {
        SceneObject& o = *target;
        switch (motionType) {
            case MotionType::Move:
                tween = isGlobal ? runner.MoveWorld(o, xyz, duration) : runner.Move(o, xyz, duration);
                break;
            case MotionType::Rotate: {
                std::shared_ptr<Platform::PropertyTween<Vec3>> turn;
                if (isGlobal) {
                    SceneObject* p = &o;
                    turn = runner.To<Vec3>([p] { return WorldEuler(*p); }, [p](Vec3 v) { SetWorldEuler(*p, v); }, xyz,
                                           duration);
                    // The generic To tween knows only its getter and setter, so the object they
                    // work on is named here.
                    turn->SetTarget(o);
                } else {
                    turn = runner.Rotate(o, xyz, duration);
                }
                if (rotateType == RotateType::Fast) turn->SetShortestTurn();
                // Angles about the object's axes and about the world's add up the same way
                // in the engine's turns about z.
                if (rotateType == RotateType::WorldAxisAdd || rotateType == RotateType::LocalAxisAdd) relative = true;
                tween = turn;
                break;
            }
            case MotionType::Scale: tween = runner.Scale(o, xyz, duration); break;
            case MotionType::Fade:
                if (fadeType == FadeType::GroupAlpha) {
                    Platform::Group* group = o.GetComponent<Platform::Group>();
                    // The added group stays on the object after the fade, and later builds find it
                    // and reuse it.
                    if (!group) group = o.AddComponent<Platform::Group>();
                    tween = runner.Fade(*group, zeroOne, duration);
                } else if (Platform::Graphic* graphic = o.GetComponent<Platform::Graphic>()) {
                    tween = runner.Fade(*graphic, zeroOne, duration);
                } else {
                    Report(("色のフェードなのに " + o.Path() + " に描画がないので、その時間だけ待つよ").c_str());
                }
                break;
            // Both types have already returned above; they are listed so that the switch covers
            // every type.
            case MotionType::Interval:
            case MotionType::Callback: break;
        }
    }
    if (!tween) {
        // Runs from 0 to 0 for the step's duration, standing in for a missing target or drawing.
        // Its value means nothing, so relative mode is dropped.
        tween = runner.To<float>([] { return 0.0f; }, [](float) {}, 0.0f, duration);
        relative = false;
    }

    if (isFrom) tween->From();
    tween->SetDelay(delay);
    tween->SetEase(easing);
    if (relative) tween->SetRelative();
    if (loopState == LoopState::UseLoop) tween->SetLoops(loop, loopType);
    // After a step of 2 seconds, an appended step begins when that one ends, while a joined step
    // begins together with it.
    if (isAppend) seq.Append(tween);
    else seq.Join(tween);
    return seq;
}

}  // namespace DT
