#pragma once
// The audio component of a scene: plays sounds by control id for everything in its
// scene, which reaches it through the scene initialiser.
#include <string>
#include <vector>

#include "app/audio/BaseAudio.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class SoundSource;

// Every sound that plays is a child object of this component's object, named after
// its control id ("_audioObj" for none) and carrying one SoundSource: the children are
// the whole state, looked up by name to stop, pause, test or change the volume of a
// sound. One-shots remove themselves when they end; loops live until stopped. Master
// volume and mute are the program's; the local mute silences this component's sounds
// only (the room that is not shown).
class Audio : public BaseAudio {
public:
    static void Describe(Platform::TypeBuilder<Audio>& type);
    static constexpr const char* kNoIdName = "_audioObj";

    void Play(const AudioClip& clip) override { Play(clip, std::string{}); }
    void Play(const AudioClip& clip, const std::string& id) override { Play(clip, id, 1, 0); }
    // startTime: seconds into the clip. The output always starts clips at their beginning,
    // so a non-zero start time plays from the beginning too.
    void Play(const AudioClip& clip, const std::string& id, float volume, float startTime);
    void PlayLoop(const AudioClip& clip, const std::string& id) override { PlayLoop(clip, id, 1, 0); }
    void PlayLoop(const AudioClip& clip, const std::string& id, float volume, float startTime);
    void PlayAlone(const AudioClip& clip, const std::string& id) override;
    // A sound object of that name exists (playing, paused, or stopped and not yet removed).
    bool IsPlaying(const std::string& id) const override;
    void Stop(const std::string& id) override;
    void Pause(const std::string& id) override;
    void UnPause(const std::string& id) override;
    void SetVolume(float volume) override { SetVolume(volume, std::string{}); }
    // Every sound when id is empty, else the sounds of that id.
    void SetVolume(float volume, const std::string& id) override;
    float GetVolume() const override { return globalVolume; }
    void SetGlobalVolume(float volume) override;
    void Mute() override;
    void UnMute() override;
    void LocalMute() override;
    void LocalUnMute() override;
    bool IsMute() const override { return mute; }

    // Content-callable forms.
    void StopID(const std::string& id) { Stop(id); }

    // Control ids of the sounds with a clip started by any audio component since the
    // last ClearStarted (scenario checks); the oldest go past kStartedKept entries.
    static const std::vector<std::string>& Started();
    static void ClearStarted();
    static constexpr size_t kStartedKept = 256;

    bool mute = false;
    bool localMute = false;
    float globalVolume = 1;
    // Sounds paused by Pause, in pausing order; a sound may be listed more than once.
    std::vector<Platform::SceneObject*> pauseList;

private:
    SoundSource* MakeSound(const AudioClip& clip, const std::string& id, float volume);
    // The live sound objects of that name (all of them for kAll).
    std::vector<Platform::SceneObject*> Sounds(const std::string* name) const;
    void Remove(Platform::SceneObject* sound);
    bool IsPaused(const Platform::SceneObject* sound) const;
};

}  // namespace Ember
