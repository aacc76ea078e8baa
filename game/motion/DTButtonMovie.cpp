/*
 * Plays a button's push and release sequences through one shared slot, seq, so that a new motion
 * first completes the old one. onPush remembers the pressed look, which lets a roll-out release
 * only a button that is down.
 */
#include "game/motion/DTButtonMovie.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void DTButtonMovie::PlayPushMovie() {
    onPush = true;
    PlayMotion(pushMotionTarget);
}

void DTButtonMovie::PlayReleaseMovie() {
    onPush = false;
    PlayMotion(releaseMotionTarget);
}

void DTButtonMovie::PlayRollOutMovie() {
    if (!onPush) return;
    onPush = false;
    PlayReleaseMovie();
}

void DTButtonMovie::OnDisable() {
    // Going inactive shows the button released; an object being destroyed shows nothing.
    if (GetObject() && !GetObject()->IsDestroyed()) PlayReleaseMovie();
}

void DTButtonMovie::PlayMotion(DT::MotionSequenceTarget& holder) {
    if (seq) seq->Complete();
    seq = nullptr;
    holder.ApplyConfig();
    // Must come before GetSequence, which builds from the filled-in targets.
    holder.SetTargetsToNull(GetObject());
    seq = holder.GetSequence();
    if (!seq) return;
    seq->SetLink(*GetObject());
    seq->Play();
}

}  // namespace Quince
