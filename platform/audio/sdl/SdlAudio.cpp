/*
 * Plays clips on SDL_mixer channels and maps the source ids given to callers onto those channels.
 * Before Open, looping clips wait in a list that Stop, Pause, Resume and SetVolume also edit; Open
 * then moves them onto channels through Start, the same path Play takes afterwards. Loaded chunks
 * are shared by path and freed in the destructor. When no device can be opened, Play still returns
 * new ids and the other calls find no channel to act on.
 */
#include "platform/audio/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"
#include "platform/audio/sdl/MixerLibrary.h"

namespace Platform {
namespace {

constexpr int kFirstChannels = 32;

// Maps 0..1 to the mixer's 0..128: 0.5 gives 64, and 1.7 is clamped to 128. The clamp also matters
// below zero, because Mix_Volume takes a negative value as a question and changes nothing.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// While alive, the process's stderr goes nowhere: the sound libraries print several
// lines of their own when there is no device, and the one line we log says it all.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY);
        // Redirects only when the copy was made, since without it the destructor could not bring
        // stderr back.
        if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStderr() {
        // Flushed while stderr still points to /dev/null, so text left in the buffer does not
        // appear after the restore.
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// Needs a loaded mixer. Either both SDL audio and the mixer are open afterwards or neither is, so
// Open can call it a second time and have SDL choose its driver afresh.
bool OpenDevice(std::string& why) {
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    if (Mix().OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Copied before the subsystem is shut down, as later SDL calls may replace the message.
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

// The channel vector runs parallel to the mixer's channels: index i here is channel i there. An
// owner of 0 means that no source holds the channel. A clip that ends by itself leaves its id in
// place until the channel is used again.
struct SdlAudio::Impl {
    struct Channel {
        SourceId owner = 0;
        float volume = 1;
    };
    // A looping clip played before the device opened.
    struct Waiting {
        SourceId id = 0;
        AudioClip clip;
        float volume = 1;
        bool paused = false;
    };
    bool opening = false;  // Open was called
    bool open = false;
    bool device = false;
    bool driverForced = false;
    float master = 1;
    SourceId last = 0;
    std::vector<Channel> channels;
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<std::string> failed;
    std::vector<int> held;  // the channels HoldAll paused
    std::vector<Waiting> waiting;

    Waiting* WaitingOf(SourceId source) {
        for (Waiting& w : waiting)
            if (w.id == source) return &w;
        return nullptr;
    }

    // Ids start at 1, so the first test keeps source 0 from matching a channel without an owner.
    int ChannelOf(SourceId source) const {
        if (source <= 0) return -1;
        for (size_t i = 0; i < channels.size(); ++i)
            if (channels[i].owner == source) return static_cast<int>(i);
        return -1;
    }
    // Loads a path on first use and returns the same chunk afterwards. A path that failed is
    // remembered too, so a missing sound is logged once and not at each Play.
    Mix_Chunk* Chunk(const std::string& path) {
        auto found = chunks.find(path);
        if (found != chunks.end()) return found->second;
        if (failed.count(path)) return nullptr;
        std::string file = ContentRoot::Resolve(path);
        Mix_Chunk* chunk = Mix().LoadWAV(file.c_str());
        if (!chunk) {
            Log::Error("Audio: cannot load " + path + " (" + file + "): " + Mix_GetError());
            failed.insert(path);
            return nullptr;
        }
        chunks[path] = chunk;
        return chunk;
    }
    // The mixer counts a paused channel as playing, so a paused source keeps its place. With the
    // channels full their number doubles: 32 become 64 and channel 32, the first new one, is
    // returned. If the mixer grants no more, the result is -1.
    int FreeChannel() {
        for (size_t i = 0; i < channels.size(); ++i)
            if (!Mix().Playing(static_cast<int>(i))) return static_cast<int>(i);
        size_t before = channels.size();
        int now = Mix().AllocateChannels(static_cast<int>(before * 2));
        channels.resize(static_cast<size_t>(now));
        return now > static_cast<int>(before) ? static_cast<int>(before) : -1;
    }
};

SdlAudio::SdlAudio(Opening opening) : impl_(std::make_unique<Impl>()) {
    if (opening == Opening::Now) Open();
}

void SdlAudio::Open() {
    if (impl_->opening) return;
    impl_->opening = true;
    // The list is emptied before anything can fail, so clips that cannot start no longer count as
    // playing.
    std::vector<Impl::Waiting> waiting = std::move(impl_->waiting);
    impl_->waiting.clear();
    if (!Mix().loaded) {
        Log::Error("Audio: no SDL_mixer (" + Mix().why + "); sounds are skipped");
        return;
    }
    std::string why;
    if (OpenDevice(why)) {
        impl_->open = true;
    } else {
        // SDL does not fall back by itself: ask for the silent driver over any setting.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        impl_->driverForced = true;
        std::string again;
        impl_->open = OpenDevice(again);
        if (impl_->open)
            Log::Warning("Audio: no sound device (" + why + "); the game runs silently");
        else
            Log::Error("Audio: no sound device (" + why + ") and no silent driver (" + again + "); sounds are skipped");
    }
    if (!impl_->open) return;
    const char* driver = SDL_GetCurrentAudioDriver();
    std::string name = driver ? driver : "";
    // These two drivers open successfully but reach no loudspeaker.
    impl_->device = name != "dummy" && name != "disk";
    impl_->channels.resize(static_cast<size_t>(Mix().AllocateChannels(kFirstChannels)));
    for (const Impl::Waiting& w : waiting) {
        // Only looping clips are queued, hence the fixed true. A paused clip is started as well
        // and then paused, because Resume needs a channel that belongs to it.
        if (!Start(w.id, w.clip, w.volume, true) || !w.paused) continue;
        Pause(w.id);
    }
}

bool SdlAudio::IsOpen() const { return impl_->open; }

// Channels are halted before the chunks they play are freed, and the chunks go while the mixer is
// still open. Without an open device there are no chunks, since Start returns before loading one.
SdlAudio::~SdlAudio() {
    if (impl_->open) {
        Mix().HaltChannel(-1);
        for (auto& [path, chunk] : impl_->chunks) Mix().FreeChunk(chunk);
        Mix().CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (impl_->driverForced) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

bool SdlAudio::HasDevice() const { return impl_->device; }

SourceId SdlAudio::Play(const AudioClip& clip, float volume, bool loop) {
    // The id is used up even if nothing will sound, so a caller cannot tell a skipped clip by its
    // id.
    SourceId id = ++impl_->last;
    if (!impl_->opening) {
        if (loop && clip.IsSet()) impl_->waiting.push_back({id, clip, volume, false});
        return id;
    }
    Start(id, clip, volume, loop);
    return id;
}

bool SdlAudio::Start(SourceId id, const AudioClip& clip, float volume, bool loop) {
    if (!impl_->open || !clip.IsSet()) return false;
    Mix_Chunk* chunk = impl_->Chunk(clip.path);
    if (!chunk) return false;
    int channel = impl_->FreeChannel();
    if (channel < 0) {
        Log::Warning("Audio: no free channel for " + clip.path);
        return false;
    }
    // The volume is set before the clip starts, so it never plays a moment too loud.
    Mix().Volume(channel, MixVolume(volume * impl_->master));
    if (Mix().PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Audio: cannot play " + clip.path + ": " + Mix_GetError());
        return false;
    }
    // Recorded only once the clip plays. This overwrites the id of a clip that ended here earlier,
    // which from then on finds no channel.
    impl_->channels[static_cast<size_t>(channel)] = {id, volume};
    return true;
}

void SdlAudio::Stop(SourceId source) {
    std::erase_if(impl_->waiting, [source](const Impl::Waiting& w) { return w.id == source; });
    int channel = impl_->ChannelOf(source);
    if (channel < 0) return;
    Mix().HaltChannel(channel);
    impl_->channels[static_cast<size_t>(channel)].owner = 0;
}

void SdlAudio::Pause(SourceId source) {
    if (Impl::Waiting* w = impl_->WaitingOf(source)) w->paused = true;
    int channel = impl_->ChannelOf(source);
    if (channel >= 0) Mix().Pause(channel);
}

void SdlAudio::Resume(SourceId source) {
    if (Impl::Waiting* w = impl_->WaitingOf(source)) w->paused = false;
    int channel = impl_->ChannelOf(source);
    if (channel >= 0) Mix().Resume(channel);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
    if (Impl::Waiting* w = impl_->WaitingOf(source)) w->volume = volume;
    int channel = impl_->ChannelOf(source);
    if (channel < 0) return;
    // The source's own volume is stored without the master, so that SetMasterVolume can work it
    // out anew. A source at 0.5 under a master of 0.5 plays at 32 of 128.
    impl_->channels[static_cast<size_t>(channel)].volume = volume;
    Mix().Volume(channel, MixVolume(volume * impl_->master));
}

// Pauses what is sounding now and remembers those channels, so the release leaves alone the
// sources that were paused before. A second hold adds no channel twice, because the held ones
// already count as paused.
void SdlAudio::HoldAll(bool hold) {
    if (!impl_->open) return;
    if (!hold) {
        for (int channel : impl_->held) Mix().Resume(channel);
        impl_->held.clear();
        return;
    }
    for (size_t i = 0; i < impl_->channels.size(); ++i) {
        const int channel = static_cast<int>(i);
        if (impl_->channels[i].owner == 0 || !Mix().Playing(channel) || Mix().Paused(channel)) continue;
        Mix().Pause(channel);
        impl_->held.push_back(channel);
    }
}

bool SdlAudio::IsPlaying(SourceId source) const {
    if (const Impl::Waiting* w = impl_->WaitingOf(source)) return !w->paused;
    int channel = impl_->ChannelOf(source);
    // Both questions are needed, as the mixer still reports a paused channel as playing.
    return channel >= 0 && Mix().Playing(channel) && !Mix().Paused(channel);
}

void SdlAudio::SetMasterVolume(float volume) {
    // Kept even before the device opens; Start applies it to clips that begin later.
    impl_->master = std::clamp(volume, 0.0f, 1.0f);
    if (!impl_->open) return;
    for (size_t i = 0; i < impl_->channels.size(); ++i)
        if (impl_->channels[i].owner) Mix().Volume(static_cast<int>(i), MixVolume(impl_->channels[i].volume * impl_->master));
}

float SdlAudio::MasterVolume() const { return impl_->master; }

}  // namespace Platform
