/*
 * Builds a fresh endless sequence on every enable and kills it on disable, so seq never holds a
 * loop from an earlier showing.
 */
#include "game/motion/DTLoopMotion.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void DTLoopMotion::OnEnable() {
    if (seq) seq->Kill();
    seq = nullptr;
    // An empty motion leaves seq null.
    if (motion.GetMotionLength() == 0 || !GetObject()) return;
    motion.SetTargetsToNull(GetObject());
    seq = motion.GetSequence();
    if (!seq) return;
    seq->SetLoops(-1, Platform::LoopType::Restart);
    seq->SetLink(*GetObject());
    seq->Play();
}

void DTLoopMotion::OnDisable() {
    if (seq) seq->Kill();
    seq = nullptr;
}

}  // namespace Quince
