#pragma once
// Audio output that plays nothing and forgets at once: for runs and tests that need
// no sound at all.
#include "platform/audio/AudioOutput.h"

namespace Platform {

class SilentAudio : public AudioOutput {
public:
    SourceId Play(const AudioClip&, float, bool) override { return ++last_; }
    void Stop(SourceId) override {}
    void Pause(SourceId) override {}
    void Resume(SourceId) override {}
    void SetVolume(SourceId, float) override {}
    bool IsPlaying(SourceId) const override { return false; }
    void SetMasterVolume(float volume) override { master_ = volume; }
    float MasterVolume() const override { return master_; }

private:
    SourceId last_ = 0;
    float master_ = 1;
};

}  // namespace Platform
