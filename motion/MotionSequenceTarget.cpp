/*
 * Brings the config's settings into the target-bearing steps before each sequence build.
 */
#include "motion/MotionSequenceTarget.h"

namespace DT {

void MotionSequenceTarget::ApplyConfig() {
    if (motionSeqConfig) motionSeqConfig->ApplyTo(motionSeq);
}

std::shared_ptr<Platform::Sequence> MotionSequenceTarget::GetSequence() {
    ApplyConfig();
    return motionSeq.GetSequence();
}

}  // namespace DT
