/*
 * Starts the looping music when the scene initialises, or later on a PlayBgm call.
 */
#include "app/audio/BgmPlayer.h"

namespace Ember {

void BgmPlayer::DoInit() {
    audioID.SetAudio(GetAudio());
    if (playOnInit) PlayBgm();
}

void BgmPlayer::PlayBgm() {
    // Set again because PlayBgm can be called from content without DoInit having run first.
    audioID.SetAudio(GetAudio());
    audioID.PlayLoop(controlID);
}

}  // namespace Ember
