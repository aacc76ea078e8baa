#pragma once
// Audio output through SDL_mixer: WAV clips by content path, loaded once and played on
// mixer channels, with looping, per-source volume, pause, resume, stop and a master
// volume. A machine without a sound device still runs: the output falls back to SDL's
// silent driver after one log line, and clips keep their playing state there.
#include <memory>

#include "platform/audio/AudioOutput.h"

namespace Platform {

class SdlAudio : public AudioOutput {
public:
    SdlAudio();  // opens the sound device
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether sounds reach a real device (false on the silent driver or without a mixer).
    bool HasDevice() const;

    SourceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void Resume(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;
    // False once the clip has ended, and while paused.
    bool IsPlaying(SourceId source) const override;
    void SetMasterVolume(float volume) override;
    void HoldAll(bool hold) override;
    float MasterVolume() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
