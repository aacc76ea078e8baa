// Content registration of the game's audio players.
#include "app/audio/Audio.h"
#include "game/audio/AudioLoopPlayer.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

void AudioLoopPlayer::Describe(Platform::TypeBuilder<AudioLoopPlayer>& type) {
    type.Field("audio", &AudioLoopPlayer::audio)
        .Field("loopAudioID", &AudioLoopPlayer::loopAudioID)
        .Field("loopID", &AudioLoopPlayer::loopID)
        .Method("PlayLoop", &AudioLoopPlayer::PlayLoop)
        .Method("StopLoop", &AudioLoopPlayer::StopLoop);
}

}  // namespace Quince
