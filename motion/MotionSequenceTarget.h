#pragma once
// The motion sequence of a motion player (button press, panel show and hide): the own
// steps name the targets, and an optional shared config gives their settings, copied
// in at every build.
#include <memory>
#include <string>

#include "motion/MotionSequence.h"
#include "motion/MotionSequenceConfig.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace DT {

struct MotionSequenceTarget {
    static void Describe(Platform::TypeBuilder<MotionSequenceTarget>& type);

    MotionSequenceTarget() = default;
    explicit MotionSequenceTarget(std::string label, bool hideHeader = false) : motionSeq(std::move(label), hideHeader) {}

    // Applies the config, then builds a new paused sequence (MotionSequence::GetSequence).
    std::shared_ptr<Platform::Sequence> GetSequence();
    // Copies the config's step settings into the own steps; nothing without a config.
    void ApplyConfig();
    void SetTargetsToNull(Platform::SceneObject* target) { motionSeq.SetTargetsToNull(target); }

    MotionSequence motionSeq;
    bool editMode = false;  // editing tools
    std::shared_ptr<const MotionSequenceConfig> motionSeqConfig;  // may be empty
};

}  // namespace DT
