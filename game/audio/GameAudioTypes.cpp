// Content registration of the game's audio players.
#include "app/audio/Audio.h"
#include "game/audio/AudioLoopPlayer.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// PlayLoop and StopLoop are published by name beside the fields they work with. loopID starts as
// "loop", so two players that leave it unset share one control id; loops on the same audio
// component need distinct ids.
void AudioLoopPlayer::Describe(Platform::TypeBuilder<AudioLoopPlayer>& type) {
    type.About("Plays one looping sound of a room (a humming machine, running water) under its own control id; gimmicks start and stop it.")
        .Field("audio", &AudioLoopPlayer::audio, "the audio component the loop plays through")
        .Field("loopAudioID", &AudioLoopPlayer::loopAudioID, "the looping sound")
        .Field("loopID", &AudioLoopPlayer::loopID, "the control id that starts and stops the loop")
        .Method("PlayLoop", &AudioLoopPlayer::PlayLoop)
        .Method("StopLoop", &AudioLoopPlayer::StopLoop);
}

}  // namespace Quince
