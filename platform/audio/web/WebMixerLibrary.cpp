#include "platform/audio/sdl/MixerLibrary.h"

namespace Platform {

// The web build links SDL_mixer (there is nothing to open at run time).
const MixerLibrary& Mix() {
    static const MixerLibrary mixer = [] {
        MixerLibrary m;
        m.OpenAudio = &::Mix_OpenAudio;
        m.CloseAudio = &::Mix_CloseAudio;
        m.AllocateChannels = &::Mix_AllocateChannels;
        m.LoadWAV = &::Mix_LoadWAV;
        m.FreeChunk = &::Mix_FreeChunk;
        m.PlayChannel = &::Mix_PlayChannel;
        m.Volume = &::Mix_Volume;
        m.HaltChannel = &::Mix_HaltChannel;
        m.Pause = &::Mix_Pause;
        m.Resume = &::Mix_Resume;
        m.Paused = &::Mix_Paused;
        m.Playing = &::Mix_Playing;
        m.loaded = true;
        return m;
    }();
    return mixer;
}

}  // namespace Platform
