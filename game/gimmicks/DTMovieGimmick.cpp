/*
 * Builds a new sequence from the edited movie on each play, after killing the previous one, and
 * runs the callback when it completes.
 */
#include "game/gimmicks/DTMovieGimmick.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void DTMovieGimmick::PlayMovie(Ember::Action then) {
    if (seq) seq->Kill();
    movie.SetTargetsToNull(GetObject());
    seq = movie.GetSequence();
    // With no sequence there is no completion to wait for, so the callback runs at once.
    if (!seq) {
        Ember::Run(then);
        return;
    }
    seq->OnComplete(std::move(then));
    if (loop) seq->SetLoops(-1);
    seq->SetLink(*GetObject());
    seq->Play();
}

}  // namespace Quince
