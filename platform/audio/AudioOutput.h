#pragma once
// Plays sounds by clip. Implemented by the SDL mixer and by the headless recorder
// that tests read back.
#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

using SourceId = std::int64_t;

struct AudioClip {
    std::string path;  // content path of the sound, e.g. "sounds/step.wav"
    bool IsSet() const { return !path.empty(); }
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual SourceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(SourceId source) = 0;
    virtual void Pause(SourceId source) = 0;
    virtual void Resume(SourceId source) = 0;
    virtual void SetVolume(SourceId source, float volume) = 0;
    virtual bool IsPlaying(SourceId source) const = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
    // Holds every sound where it is while the program is hidden (true), and carries on
    // exactly those it held (false); sounds paused by the game stay paused.
    virtual void HoldAll(bool /*hold*/) {}
    // Called once a frame with the frame's (unscaled) time step.
    virtual void Advance(float /*seconds*/) {}
};

}  // namespace Platform
