/*
 * Starts the looping music after handing audioID the scene's audio component again.
 */
#include "app/audio/BgmPlayer.h"

namespace Ember {

void BgmPlayer::PlayBgm() {
    audioID.SetAudio(GetAudio());
    audioID.PlayLoop(controlID);
}

}  // namespace Ember
