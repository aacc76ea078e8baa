#pragma once
// A motion sequence owned by a component (a scene transition, a talk box), with an
// optional shared config whose step settings replace the own ones at every build.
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

struct MotionSequenceEdit {
    static void Describe(Platform::TypeBuilder<MotionSequenceEdit>& type);

    MotionSequenceEdit() = default;
    explicit MotionSequenceEdit(std::string label, bool hideHeader = false) : motionSeq(std::move(label), hideHeader) {}

    // Applies the config, then builds a new paused sequence (MotionSequence::GetSequence).
    std::shared_ptr<Platform::Sequence> GetSequence();
    // Copies the config's step settings into the own steps; nothing without a config.
    void ApplyConfig();
    void SetTargets(Platform::SceneObject* target) { motionSeq.SetTargets(target); }
    void SetTargetsToNull(Platform::SceneObject* target) { motionSeq.SetTargetsToNull(target); }

    MotionSequence motionSeq;
    std::shared_ptr<const MotionSequenceConfig> motionSeqConfig;  // may be empty
};

}  // namespace DT
