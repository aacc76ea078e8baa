// Content registration of the audio component, its sound record and the music player.
#include "app/audio/Audio.h"
#include "app/audio/AudioID.h"
#include "app/audio/AudioIDMarker.h"
#include "app/audio/BgmPlayer.h"
#include "app/audio/SoundSource.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

void AudioID::Describe(Platform::TypeBuilder<AudioID>& type) {
    type.About("A sound: its clip and the control id that stops or changes it.")
        .Field("clip", &AudioID::clip, "the sound by content path (sounds/x.wav is made from sounds/x.sound)").Field("ID", &AudioID::ID, "the control id: a sound with the same id stops the one playing").Shorthand("clip");
}

void Audio::Describe(Platform::TypeBuilder<Audio>& type) {
    type.About("Plays a scene's sounds, each as a child object named after its control id; mute and volume apply to all of them.")
        .Field("mute", &Audio::mute, "all sound off")
        .Field("localMute", &Audio::localMute, "the sounds of this component off")
        .Field("globalVolume", &Audio::globalVolume, "the volume of all sound, 0..1")
        .Method("Stop", &Audio::StopID)
        .Method("Mute", &Audio::Mute)
        .Method("UnMute", &Audio::UnMute)
        .Method("LocalMute", &Audio::LocalMute)
        .Method("LocalUnMute", &Audio::LocalUnMute)
        .Method("SetGlobalVolume", &Audio::SetGlobalVolume);
}

void BgmPlayer::Describe(Platform::TypeBuilder<BgmPlayer>& type) {
    type.About("Plays a scene's music: one looping sound under a control id, through the scene's audio.")
        .Field("audioID", &BgmPlayer::audioID, "the music")
        .Field("controlID", &BgmPlayer::controlID, "the control id that starts and stops the music")
        .Field("playOnInit", &BgmPlayer::playOnInit, "the music starts with the scene")
        .Method("PlayBgm", &BgmPlayer::PlayBgm)
        .Method("StopBgm", &BgmPlayer::StopBgm);
}

}  // namespace Ember

void Ember::AudioIDMarker::Describe(Platform::TypeBuilder<Ember::AudioIDMarker>& type) { type.About("Marks a one-shot sound played with a control id; set by the audio, not by content."); }
