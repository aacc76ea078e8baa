#pragma once
// Audio output through SDL_mixer: WAV clips by content path, loaded once and played on
// mixer channels, with looping, per-source volume, pause, resume, stop and a master
// volume. A machine without a sound device still runs: the output falls back to SDL's
// silent driver after one log line, and clips keep their playing state there.
// The device may open later than the output is made (a browser starts sound only at
// a touch): until then the looping clips are kept, and start from their beginning when
// it opens; a short clip played before is not heard.
#include <memory>

#include "platform/audio/AudioOutput.h"

namespace Platform {

class SdlAudio : public AudioOutput {
public:
    enum class Opening { Now, Later };
    explicit SdlAudio(Opening opening = Opening::Now);  // Now: opens the sound device
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the sound device, once (made with Opening::Later).
    void Open();
    bool IsOpen() const;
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
    bool Start(SourceId id, const AudioClip& clip, float volume, bool loop);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
