/*
 * Starts and stops one sound under the same loopID, setting its player anew before each call.
 */
#include "game/audio/AudioLoopPlayer.h"

#include "app/audio/Audio.h"

namespace Quince {

void AudioLoopPlayer::PlayLoop() {
    loopAudioID.SetAudio(audio);
    loopAudioID.PlayLoop(loopID);
}

void AudioLoopPlayer::StopLoop() {
    loopAudioID.SetAudio(audio);
    loopAudioID.Stop(loopID);
}

}  // namespace Quince
