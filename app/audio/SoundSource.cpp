/*
 * Drives one sound on the program's audio output. Play stores the id it gets in source_ and sets
 * playing_; the other calls reach the output only while that flag is set. Volume and silencing
 * stay in the fields, so values set while stopped apply at the next Play.
 */
#include "app/audio/SoundSource.h"

#include "platform/engine/Engine.h"

namespace Ember {
namespace {
Platform::AudioOutput* Output() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? &engine->Audio() : nullptr;
}
}  // namespace

void SoundSource::Play() {
    // source_ holds a single id, so the old sound must end before its id is overwritten.
    Stop();
    if (!clip.IsSet()) return;  // a sound without a clip stays silent
    if (Platform::AudioOutput* out = Output()) {
        source_ = out->Play(clip, OutputVolume(), loop);
        playing_ = true;
    }
}

void SoundSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    if (Platform::AudioOutput* out = Output()) out->Stop(source_);
}

void SoundSource::Pause() {
    if (!playing_) return;
    if (Platform::AudioOutput* out = Output()) out->Pause(source_);
}

void SoundSource::Resume() {
    if (!playing_) return;
    if (Platform::AudioOutput* out = Output()) out->Resume(source_);
}

// playing_ stays true when a clip runs out by itself, so the output has the last word.
bool SoundSource::IsPlaying() const {
    if (!playing_) return false;
    Platform::AudioOutput* out = Output();
    return out && out->IsPlaying(source_);
}

void SoundSource::SetVolume(float value) {
    volume = value;
    if (!playing_) return;
    if (Platform::AudioOutput* out = Output()) out->SetVolume(source_, OutputVolume());
}

// With volume 0.8, silencing sends 0 and lifting it sends 0.8 again.
void SoundSource::SetSilenced(bool value) {
    silenced = value;
    if (!playing_) return;
    if (Platform::AudioOutput* out = Output()) out->SetVolume(source_, OutputVolume());
}

}  // namespace Ember
