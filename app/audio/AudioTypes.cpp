// Content registration of the audio component, its sound record and the music player.
#include "app/audio/Audio.h"
#include "app/audio/AudioID.h"
#include "app/audio/AudioIDMarker.h"
#include "app/audio/BgmPlayer.h"
#include "app/audio/SoundSource.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

// The clip and the control id are registered, but not the audio pointer: that one is set at run
// time through SetAudio, so content cannot choose the component a sound plays on.
void AudioID::Describe(Platform::TypeBuilder<AudioID>& type) {
    type.Field("clip", &AudioID::clip, "the sound by content path (sounds/x.wav is made from sounds/x.sound)").Field("ID", &AudioID::ID, "the control id: a sound with the same id stops the one playing").Shorthand("clip");
}

// Content calls Stop by that name but reaches StopID, which hands the id on to the virtual Stop.
// pauseList is left out because it holds pointers to live sound objects, which content has no way
// to write.
void Audio::Describe(Platform::TypeBuilder<Audio>& type) {
    type.Field("mute", &Audio::mute)
        .Field("localMute", &Audio::localMute)
        .Field("globalVolume", &Audio::globalVolume)
        .Method("Stop", &Audio::StopID)
        .Method("Mute", &Audio::Mute)
        .Method("UnMute", &Audio::UnMute)
        .Method("LocalMute", &Audio::LocalMute)
        .Method("LocalUnMute", &Audio::LocalUnMute)
        .Method("SetGlobalVolume", &Audio::SetGlobalVolume);
}

// Fields that content omits keep the header's defaults: the control id stays "BGM", and the music
// waits for a PlayBgm call because playOnInit is false.
void BgmPlayer::Describe(Platform::TypeBuilder<BgmPlayer>& type) {
    type.Field("audioID", &BgmPlayer::audioID)
        .Field("controlID", &BgmPlayer::controlID)
        .Field("playOnInit", &BgmPlayer::playOnInit)
        .Method("PlayBgm", &BgmPlayer::PlayBgm)
        .Method("StopBgm", &BgmPlayer::StopBgm);
}

}  // namespace Ember

TWOROOMS_REGISTER_COMPONENT(Ember::Audio, "Audio")
TWOROOMS_REGISTER_COMPONENT(Ember::AudioIDMarker, "AudioIDMarker")
TWOROOMS_REGISTER_COMPONENT(Ember::BgmPlayer, "BgmPlayer")
