#pragma once
// An edited animation: an ordered list of Motion steps, sequence-wide loops, and
// start and completion events. GetSequence builds it into a new tween sequence for
// the motion players and scene transitions, which start and own what they get.
#include <memory>
#include <string>
#include <vector>

#include "motion/Motion.h"

namespace Platform {
class SceneObject;
class Sequence;
class TweenRunner;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace DT {

struct MotionSequence {
    enum class LoopState { Off = 0, Loop = 1 };
    enum class OnStartState { Off = 0, S = 1 };
    enum class OnCompleteState { Off = 0, C = 1 };
    // How the cycles of the whole sequence follow one another.
    enum class LoopTypeInitials { R = 0, Y = 1, I = 2 };  // restart, yoyo, incremental

    static void Describe(Platform::TypeBuilder<MotionSequence>& type);

    MotionSequence() = default;
    // `label` is the caption the editing tools show.
    explicit MotionSequence(std::string label, bool hideHeader = false)
        : hideHeader(hideHeader), motionLabel(std::move(label)) {}

    // A new sequence of every step in list order, paused: the caller plays it (Play)
    // and owns it. Null, logged, when there is no engine to run it.
    std::shared_ptr<Platform::Sequence> GetSequence() const;
    std::shared_ptr<Platform::Sequence> GetSequence(Platform::TweenRunner& runner) const;

    std::vector<Motion>& GetMotions() { return motions; }
    const std::vector<Motion>& GetMotions() const { return motions; }
    int GetMotionLength() const { return static_cast<int>(motions.size()); }

    // Every step's target becomes target.
    void SetTargets(Platform::SceneObject* target);
    // Every step without a target gets target.
    void SetTargetsToNull(Platform::SceneObject* target);
    // Appends num new steps aimed at baseTarget; removes the last num steps.
    void AddEmptyMotion(int num, Platform::SceneObject* baseTarget);
    void RemoveMotion(int num);

    bool hideHeader = false;  // editing tools
    OnStartState onStartState = OnStartState::Off;
    OnCompleteState onCompleteState = OnCompleteState::Off;
    LoopState loopState = LoopState::Off;
    int loop = 1;  // cycles of the whole sequence when looping (-1 endless)
    LoopTypeInitials loopType = LoopTypeInitials::R;
    std::string motionLabel = "Motion";
    bool isTargetMode = false;  // editing tools
    Platform::Event OnStartEvent;
    std::vector<Motion> motions;
    Platform::Event OnCompleteEvent;
};

}  // namespace DT
