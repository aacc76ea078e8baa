/*
 * Simulates playback by arithmetic on time. Play logs the request and opens a source whose
 * remaining time comes from the clip's WAV header; Advance moves the clock and counts sources
 * down, erasing finished ones. The log in plays_ is separate from sources_, so stopped and
 * finished sounds remain in it. A source that is gone answers as silent and not playing, and calls
 * on its id do nothing.
 */
#include "testkit/platform/RecordingAudio.h"

#include <cstdint>
#include <fstream>

#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

// Lowest byte first: the hex bytes 10 B1 02 00 give 176400. The top byte is cast before the shift
// because 128 or more shifted by 24 would overflow a signed int.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Seconds of sound in a RIFF/WAVE file, or a negative value with the reason.
double ReadWavSeconds(const std::string& file, std::string& why) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return -1;
    }
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12) || std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header + 8), 4) != "WAVE") {
        why = "is not a WAV file";
        return -1;
    }
    std::uint32_t byteRate = 0;
    for (;;) {
        unsigned char chunk[8];
        if (!in.read(reinterpret_cast<char*>(chunk), 8)) break;
        std::string id(reinterpret_cast<char*>(chunk), 4);
        std::uint32_t size = U32(chunk + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) break;
            if (U16(fmt) != 1) {
                why = "is not PCM";
                return -1;
            }
            byteRate = U32(fmt + 8);
            // Skips what a longer fmt chunk holds past the 16 bytes read, plus the pad byte RIFF
            // puts after odd sizes: a size of 18 skips 2, a size of 16 none.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            // The length comes from the header's sizes alone: 88200 bytes at 176400 per second
            // give 0.5. Sound data ahead of any fmt chunk has no rate to divide by.
            if (byteRate == 0) break;
            return static_cast<double>(size) / byteRate;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    why = "has no sound data";
    return -1;
}

}  // namespace

double RecordingAudio::ClipSeconds(const std::string& contentPath) {
    static std::map<std::string, double> known;  // by file
    std::string file = ContentRoot::Resolve(contentPath);
    auto found = known.find(file);
    if (found != known.end()) return found->second;
    std::string why;
    double seconds = ReadWavSeconds(file, why);
    if (seconds < 0) {
        Log::Error("Audio: sound " + contentPath + " (" + file + ") " + why);
        seconds = 0;
    }
    // The map is static, so a file is measured once per process; failures are stored as 0 as well.
    known[file] = seconds;
    return seconds;
}

SourceId RecordingAudio::Play(const AudioClip& clip, float volume, bool loop) {
    SourceId id = ++last_;
    plays_.push_back({id, clip.path, volume, loop, now_});
    Source source;
    source.remaining = clip.IsSet() ? ClipSeconds(clip.path) : 0;
    source.volume = volume;
    // A clip of no length must not loop, or it would count as playing until stopped. plays_ still
    // records the loop that was asked for.
    source.loop = loop && source.remaining > 0;
    sources_[id] = source;
    return id;
}

void RecordingAudio::Stop(SourceId source) { sources_.erase(source); }

void RecordingAudio::Pause(SourceId source) {
    auto found = sources_.find(source);
    if (found != sources_.end()) found->second.paused = true;
}

void RecordingAudio::Resume(SourceId source) {
    auto found = sources_.find(source);
    if (found != sources_.end()) found->second.paused = false;
}

void RecordingAudio::SetVolume(SourceId source, float volume) {
    auto found = sources_.find(source);
    if (found != sources_.end()) found->second.volume = volume;
}

float RecordingAudio::VolumeOf(SourceId source) const {
    auto found = sources_.find(source);
    return found == sources_.end() ? 0.0f : found->second.volume;
}

bool RecordingAudio::IsPlaying(SourceId source) const {
    auto found = sources_.find(source);
    if (found == sources_.end() || found->second.paused) return false;
    return found->second.loop || found->second.remaining > 0;
}

void RecordingAudio::Advance(float seconds) {
    now_ += seconds;
    // No increment in the loop header, because erase already gives the next source.
    for (auto it = sources_.begin(); it != sources_.end();) {
        Source& s = it->second;
        if (!s.paused && !s.loop) s.remaining -= seconds;
        // Finished sources are forgotten; a tiny remainder is float dust of 1/60 steps.
        if (!s.loop && s.remaining <= 1e-6) it = sources_.erase(it);
        else ++it;
    }
}

}  // namespace Platform
