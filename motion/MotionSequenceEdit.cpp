/*
 * Refreshes the own steps from the optional shared config before each sequence build.
 */
#include "motion/MotionSequenceEdit.h"

namespace DT {

void MotionSequenceEdit::ApplyConfig() {
    if (motionSeqConfig) motionSeqConfig->ApplyTo(motionSeq);
}

std::shared_ptr<Platform::Sequence> MotionSequenceEdit::GetSequence() {
    ApplyConfig();
    return motionSeq.GetSequence();
}

}  // namespace DT
