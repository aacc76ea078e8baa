/*
 * Opens SDL_mixer at run time and gathers its functions into one table, which Mix() fills on its
 * first call and then hands out unchanged. Loading either finds the whole set or leaves `loaded`
 * false with the cause in `why`, so `loaded` must be tested before calling through a pointer.
 */
#include "platform/audio/sdl/MixerLibrary.h"

#include <dlfcn.h>

namespace Platform {
namespace {

template <class F> bool Resolve(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

MixerLibrary LoadMixer() {
    MixerLibrary mixer;
    // The library's run-time name, else the file the build found.
    void* library = nullptr;
    for (const char* name : {"libSDL2_mixer-2.0.so.0", TWOROOMS_SDL_MIXER_FILE})
        if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
    if (!library) {
        // dlerror tells of the latest failure, so with both names missing `why` speaks of the
        // second. It may return null, from which no std::string can be made.
        const char* error = dlerror();
        mixer.why = error ? error : "SDL_mixer not found";
        return mixer;
    }
    // The chain stops at the first missing name and leaves the later pointers null.
    const bool all = Resolve(library, "Mix_OpenAudio", mixer.OpenAudio) &&
                     Resolve(library, "Mix_CloseAudio", mixer.CloseAudio) &&
                     Resolve(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
                     Resolve(library, "Mix_LoadWAV", mixer.LoadWAV) && Resolve(library, "Mix_FreeChunk", mixer.FreeChunk) &&
                     Resolve(library, "Mix_PlayChannel", mixer.PlayChannel) && Resolve(library, "Mix_Volume", mixer.Volume) &&
                     Resolve(library, "Mix_HaltChannel", mixer.HaltChannel) && Resolve(library, "Mix_Pause", mixer.Pause) &&
                     Resolve(library, "Mix_Resume", mixer.Resume) && Resolve(library, "Mix_Paused", mixer.Paused) &&
                     Resolve(library, "Mix_Playing", mixer.Playing);
    if (!all) mixer.why = "SDL_mixer lacks a function";
    mixer.loaded = all;  // the library stays open for the rest of the run
    return mixer;
}

}  // namespace

const MixerLibrary& Mix() {
    static const MixerLibrary mixer = LoadMixer();
    return mixer;
}

}  // namespace Platform
