#pragma once
// The SDL_mixer functions SdlAudio calls. On the desktop the library is opened when the
// first SdlAudio is made instead of being linked: with its decoders and synthesiser it
// brings some fifteen libraries that every start would load and relocate, though runs
// without sound (headless, tests) never use it. The web build links it.
#include <SDL_mixer.h>

#include <string>

namespace Platform {

struct MixerLibrary {
    bool loaded = false;
    std::string why;  // when not loaded
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Paused) Paused = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};

// The functions, found once per process; `loaded` false (with `why`) when they are missing.
const MixerLibrary& Mix();

}  // namespace Platform
