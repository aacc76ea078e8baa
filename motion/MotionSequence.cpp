/*
 * Builds an edited list of steps into a new tween sequence and offers bulk edits on that list.
 * Each GetSequence call makes a separate sequence, lets the steps add themselves in list order,
 * then applies the loops and events that are switched on.
 */
#include "motion/MotionSequence.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenRunner.h"

namespace DT {

namespace {

Platform::LoopType ToLoopType(MotionSequence::LoopTypeInitials initials) {
    switch (initials) {
        case MotionSequence::LoopTypeInitials::Y: return Platform::LoopType::Yoyo;
        case MotionSequence::LoopTypeInitials::I: return Platform::LoopType::Incremental;
        default: return Platform::LoopType::Restart;
    }
}

}  // namespace

std::shared_ptr<Platform::Sequence> MotionSequence::GetSequence() const {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) {
        Platform::Log::Error("DT : MotionSequence [ " + motionLabel + " ] > エンジンがないので作れないよ");
        return nullptr;
    }
    return GetSequence(engine->Tweens());
}

std::shared_ptr<Platform::Sequence> MotionSequence::GetSequence(Platform::TweenRunner& runner) const {
    std::shared_ptr<Platform::Sequence> seq = runner.NewSequence();
    // Paused before any step is added, so nothing runs until the caller plays it.
    seq->Pause();
    // Order matters: a step with isAppend off starts with the step added before it.
    for (const Motion& motion : motions) motion.GetSequence(*seq, runner);
    if (loopState == LoopState::Loop) seq->SetLoops(loop, ToLoopType(loopType));
    // The events are copied into the closures, so later edits to this object do not reach a
    // sequence already built.
    if (onStartState == OnStartState::S) seq->OnStart([event = OnStartEvent] { event.Invoke(); });
    if (onCompleteState == OnCompleteState::C) seq->OnComplete([event = OnCompleteEvent] { event.Invoke(); });
    return seq;
}

void MotionSequence::SetTargets(Platform::SceneObject* target) {
    for (Motion& motion : motions) motion.SetTarget(target);
}

void MotionSequence::SetTargetsToNull(Platform::SceneObject* target) {
    for (Motion& motion : motions) motion.SetTargetToNull(target);
}

void MotionSequence::AddEmptyMotion(int num, Platform::SceneObject* baseTarget) {
    for (int i = 0; i < num; ++i) motions.emplace_back(baseTarget);
}

void MotionSequence::RemoveMotion(int num) {
    if (num <= 0) return;
    // Clamped to the list size: removing 5 from 3 steps leaves 0 instead of wrapping the unsigned
    // size.
    motions.resize(motions.size() - std::min(motions.size(), static_cast<size_t>(num)));
}

}  // namespace DT
