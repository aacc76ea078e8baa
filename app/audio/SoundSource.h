#pragma once
// The one audio source of a sound object under an Audio component: a clip played on
// the program's audio output. Only Audio makes and drives them.
#include "platform/scene/Component.h"
#include "platform/audio/AudioOutput.h"

namespace Ember {

// It has its own volume, silencing, loop and pause; the output stops when the object goes.
class SoundSource : public Platform::Component {
public:
    void OnDestroy() override { Stop(); }

    void Play();
    void Stop();
    void Pause();
    void Resume();
    // Playing on the output (false once stopped, and for a source without a clip).
    bool IsPlaying() const;
    void SetVolume(float value);
    // Silenced sounds keep running at volume 0.
    void SetSilenced(bool value);
    float Volume() const { return volume; }
    bool Silenced() const { return silenced; }

    Platform::AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool silenced = false;
    bool removed = false;  // taken off its Audio component; gone at the end of the frame

private:
    float OutputVolume() const { return silenced ? 0.0f : volume; }

    Platform::SourceId source_ = 0;
    bool playing_ = false;
};

}  // namespace Ember
