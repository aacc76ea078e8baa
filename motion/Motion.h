#pragma once
// One edited step of a motion sequence: a move, turn, scale or fade of a target
// object, a wait, or a callback, with its own timing, easing and loops. A
// MotionSequence builds its steps into one tween sequence; holders copy shared step
// settings from a MotionSequenceConfig into their own steps with SyncData.
#include "platform/content/Event.h"
#include "platform/scene/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class SceneObject;
class Sequence;
class TweenRunner;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace DT {

struct Motion {
    enum class MotionType { Move = 0, Rotate = 1, Scale = 2, Fade = 3, Interval = 4, Callback = 5 };
    enum class RotateType {
        FastBeyond360 = 0,  // to the given angles, turns past 360 degrees as given
        Fast = 1,           // to the given angles, each the short way
        WorldAxisAdd = 2,   // the angles are added, about the world axes
        LocalAxisAdd = 3,   // the angles are added, about the object's own axes
    };
    enum class FadeType {
        GroupAlpha = 0,     // alpha of a transparency group on the target (added when missing)
        MaterialAlpha = 1,  // alpha of the colour of the target's own drawing
    };
    enum class LoopState { Off = 0, UseLoop = 1 };

    static void Describe(Platform::TypeBuilder<Motion>& type);

    explicit Motion(Platform::SceneObject* baseTarget = nullptr);

    // Give target only to a step that has none.
    void SetBaseTarget(Platform::SceneObject* baseTarget);
    void SetTargetToNull(Platform::SceneObject* baseTarget) { SetBaseTarget(baseTarget); }
    void SetTarget(Platform::SceneObject* value) { target = value; }

    // Adds this step to seq and returns seq. The tweens come from runner (the
    // engine's when not given). A step that needs a target or a drawing it does not
    // have is logged and waits for its time instead, so the steps after it keep theirs.
    Platform::Sequence& GetSequence(Platform::Sequence& seq) const;
    Platform::Sequence& GetSequence(Platform::Sequence& seq, Platform::TweenRunner& runner) const;

    // Copies this step's settings into motion; its target, callback and editing
    // switches stay its own.
    void SyncData(Motion& motion) const;

    bool isAppend = true;   // false: starts together with the step added before it
    bool isGlobal = true;   // move and turn in world coordinates, else in the parent's
    MotionType motionType = MotionType::Move;
    LoopState loopState = LoopState::Off;
    RotateType rotateType = RotateType::FastBeyond360;
    FadeType fadeType = FadeType::GroupAlpha;
    bool isFrom = false;    // the given value is where the step starts; it ends at the current one
    Platform::Vec3 xyz;     // position, euler angles in degrees, or scale
    float zeroOne = 0;      // alpha of a fade, 0..1
    bool isRelative = true; // the given value is added to the current one
    float delay = 0;        // seconds before the step starts
    float duration = 0;     // seconds
    int loop = 1;           // cycles when loopState is UseLoop (-1 endless: once inside a sequence)
    Platform::Event callback;  // run by a Callback step
    Platform::SceneObject* target = nullptr;
    Platform::Ease easing = Platform::Ease::Linear;
    Platform::LoopType loopType = Platform::LoopType::Restart;
    // Editing tools only.
    bool setDefaultValue = false;
    bool configMode = true;
    bool targetMode = false;

private:
    void Report(const char* problem) const;
    mutable bool reported_ = false;  // a broken step is logged on its first build only
};

}  // namespace DT
