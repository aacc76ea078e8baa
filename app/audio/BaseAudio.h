#pragma once
// The sound player of a scene: plays clips by control id, with master volume and
// mute for the whole program and a local mute of its own. Scenes reach it through
// their initialiser; the implementation is Audio.
#include <string>

#include "platform/scene/Component.h"
#include "platform/audio/AudioOutput.h"

namespace Ember {

using Platform::AudioClip;

class BaseAudio : public Platform::Component {
public:
    virtual void Play(const AudioClip& clip) = 0;
    virtual void Play(const AudioClip& clip, const std::string& id) = 0;
    virtual void PlayLoop(const AudioClip& clip, const std::string& id) = 0;
    virtual void PlayAlone(const AudioClip& clip, const std::string& id) = 0;
    virtual bool IsPlaying(const std::string& id) const = 0;
    virtual void Stop(const std::string& id) = 0;
    virtual void Pause(const std::string& id) = 0;
    virtual void UnPause(const std::string& id) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetVolume(float volume, const std::string& id) = 0;
    virtual float GetVolume() const = 0;
    virtual void SetGlobalVolume(float volume) = 0;
    virtual void Mute() = 0;
    virtual void UnMute() = 0;
    virtual void LocalMute() = 0;
    virtual void LocalUnMute() = 0;
    virtual bool IsMute() const = 0;
};

}  // namespace Ember
