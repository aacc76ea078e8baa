#pragma once
// Step settings shared by many animations, kept in a data asset file. The holders
// (MotionSequenceEdit, MotionSequenceTarget) copy them into their own steps, which
// keep their own targets and callbacks, each time they build.
#include "motion/MotionSequence.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace DT {

struct MotionSequenceConfig {
    static void Describe(Platform::TypeBuilder<MotionSequenceConfig>& type);

    const MotionSequence& GetMotionSequence() const { return motionSeq; }

    // Makes own as long as this config's sequence (surplus steps removed from the end,
    // missing ones appended without target) and copies every step's settings into it.
    void ApplyTo(MotionSequence& own) const;

    MotionSequence motionSeq{"Motion"};  // settings only: an asset names no scene objects
};

}  // namespace DT
