/*
 * Sends each call to the audio component chosen by GetAudio and does nothing when there is none.
 */
#include "app/audio/AudioID.h"

#include "app/audio/BaseAudio.h"
#include "app/scene/MonoEx.h"

namespace Ember {

BaseAudio* AudioID::GetAudio() const {
    if (audio) return audio;
    // The component found is not stored, so the search repeats on each call until SetAudio gives
    // one.
    auto all = MonoEx<BaseAudio>::FindAll();
    return all.empty() ? nullptr : all.front();
}

void AudioID::Play(const std::string& controlID) const {
    if (BaseAudio* target = GetAudio()) target->Play(clip, controlID);
}

void AudioID::PlayAlone() const {
    if (BaseAudio* target = GetAudio()) target->PlayAlone(clip, ID);
}

void AudioID::Stop(const std::string& controlID) const {
    if (BaseAudio* target = GetAudio()) target->Stop(controlID);
}

void AudioID::PlayLoop(const std::string& controlID) const {
    if (BaseAudio* target = GetAudio()) target->PlayLoop(clip, controlID);
}

void AudioID::SetVolume(float volume) const {
    // Reaches only sounds played under ID, not those given another control id. With an empty ID,
    // Audio changes all its sounds.
    if (BaseAudio* target = GetAudio()) target->SetVolume(volume, ID);
}

}  // namespace Ember
