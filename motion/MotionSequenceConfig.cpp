/*
 * Resizes a holder's step list to the shared one before copying, so the copy can pair steps by
 * index.
 */
#include "motion/MotionSequenceConfig.h"

namespace DT {

void MotionSequenceConfig::ApplyTo(MotionSequence& own) const {
    const int wanted = motionSeq.GetMotionLength();
    const int have = own.GetMotionLength();
    if (have > wanted) own.RemoveMotion(have - wanted);
    else if (have < wanted) own.AddEmptyMotion(wanted - have, nullptr);
    for (int i = 0; i < wanted; ++i) motionSeq.motions[i].SyncData(own.motions[i]);
}

}  // namespace DT
