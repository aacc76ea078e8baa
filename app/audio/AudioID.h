#pragma once
// A sound as content names it: a clip and a control id. Owners point it at their own
// scene's audio component before playing (SetAudio).
#include <string>

#include "platform/audio/AudioOutput.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class BaseAudio;

// So each room's sounds stay in its own audio component; without one it plays through
// the first audio component found.
struct AudioID {
    static void Describe(Platform::TypeBuilder<AudioID>& type);

    void SetAudio(BaseAudio* target) { audio = target; }
    // The audio set on it, else the first audio component of the loaded scenes; may be null.
    BaseAudio* GetAudio() const;
    const Platform::AudioClip& GetClip() const { return clip; }
    // Neither clip nor id: content gave no sound here.
    bool IsNone() const { return !clip.IsSet() && ID.empty(); }

    void Play() const { Play(ID); }
    void Play(const std::string& controlID) const;
    void PlayAlone() const;
    void Stop() const { Stop(ID); }
    void Stop(const std::string& controlID) const;
    void PlayLoop() const { PlayLoop(ID); }
    void PlayLoop(const std::string& controlID) const;
    void SetVolume(float volume) const;

    BaseAudio* audio = nullptr;  // set at run time, not by content
    Platform::AudioClip clip;
    std::string ID;
};

}  // namespace Ember
