#pragma once
// Audio output of headless runs: plays nothing, records every Play (clip, volume, loop)
// for scenario checks, and keeps each source's playing state on the virtual clock:
// a clip plays for its length, read from its WAV header, as Advance moves time on;
// a looping clip plays until it is stopped; a paused one keeps its remaining time.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace Platform {

struct RecordedPlay {
    SourceId source = 0;
    std::string clip;  // content path
    float volume = 1;
    bool loop = false;
    double time = 0;  // on this output's clock (the sum of Advance steps)
};

class RecordingAudio : public AudioOutput {
public:
    SourceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(SourceId source) override;
    void Pause(SourceId source) override;
    void Resume(SourceId source) override;
    void SetVolume(SourceId source, float volume) override;
    bool IsPlaying(SourceId source) const override;
    void SetMasterVolume(float volume) override { master_ = volume; }
    float MasterVolume() const override { return master_; }
    void Advance(float seconds) override;

    // Every Play so far, oldest first.
    const std::vector<RecordedPlay>& Plays() const { return plays_; }
    // The current volume of a source (0 once it is gone).
    float VolumeOf(SourceId source) const;
    double Now() const { return now_; }

    // Length in seconds of a PCM WAV file by content path, from its header; 0 (after one
    // log line per path) when the file is missing or not a PCM WAV.
    static double ClipSeconds(const std::string& contentPath);

private:
    struct Source {
        double remaining = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    std::map<SourceId, Source> sources_;
    std::vector<RecordedPlay> plays_;
    SourceId last_ = 0;
    double now_ = 0;
    float master_ = 1;
};

}  // namespace Platform
