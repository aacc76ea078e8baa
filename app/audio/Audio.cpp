/*
 * Plays each sound through a child object of its own, so starting one adds a child and later calls
 * find it again by name. A one-shot gets a per-frame routine that removes it once it is neither
 * playing nor paused, while a loop has none and stays until Stop. Destruction is deferred, so a
 * removed sound is flagged and skipped by lookups until its object goes. The list of started ids
 * is shared by all Audio components.
 */
#include "app/audio/Audio.h"

#include <algorithm>

#include "app/audio/AudioIDMarker.h"
#include "app/audio/SoundSource.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace Ember {
namespace {

std::vector<std::string>& StartedIds() {
    static std::vector<std::string> ids;
    return ids;
}

void NoteStarted(const std::string& name) {
    auto& ids = StartedIds();
    // Dropping the oldest entry before adding keeps the list at 256 at most: with 256 entries, the
    // first goes and the new one takes the last place.
    if (ids.size() >= Audio::kStartedKept) ids.erase(ids.begin());
    ids.push_back(name);
}

void SetMasterVolume(float volume) {
    if (Platform::Engine* engine = Platform::Engine::Get()) engine->Audio().SetMasterVolume(volume);
}

}  // namespace

const std::vector<std::string>& Audio::Started() { return StartedIds(); }
void Audio::ClearStarted() { StartedIds().clear(); }

SoundSource* Audio::MakeSound(const AudioClip& clip, const std::string& id, float volume) {
    Platform::SceneObject* sound = GetObject()->CreateChild(id.empty() ? kNoIdName : id);
    auto* source = sound->AddComponent<SoundSource>();
    source->clip = clip;
    source->volume = volume;
    // A sound made during a local mute must start silent, as LocalMute reaches only the sounds
    // that exist when it is called.
    source->silenced = localMute;
    return source;
}

void Audio::Play(const AudioClip& clip, const std::string& id, float volume, float /*startTime*/) {
    if (!GetObject()) return;
    SoundSource* source = MakeSound(clip, id, volume);
    source->Play();
    if (clip.IsSet()) NoteStarted(source->GetObject()->Name());
    Platform::SceneObject* sound = source->GetObject();
    // Tells Stop that a routine watches this sound and will remove it.
    if (!id.empty()) sound->AddComponent<AudioIDMarker>();
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    // Checks every frame from the next one; bound to the sound, so it ends with it.
    engine->GetRoutines().Start(
        [this, sound, source] {
            // Stop may already have called Remove while the object awaits destruction; ending here
            // avoids removing it twice.
            if (source->removed) return false;
            // The pause list is asked too, so that a paused sound is kept even if its source no
            // longer counts as playing.
            if (source->IsPlaying() || IsPaused(sound)) return true;
            Remove(sound);
            return false;
        },
        sound);
}

void Audio::PlayLoop(const AudioClip& clip, const std::string& id, float volume, float /*startTime*/) {
    if (!GetObject()) return;
    SoundSource* source = MakeSound(clip, id, volume);
    source->loop = true;
    source->Play();
    if (clip.IsSet()) NoteStarted(source->GetObject()->Name());
}

void Audio::PlayAlone(const AudioClip& clip, const std::string& id) {
    if (!IsPlaying(id)) Play(clip, id);
}

// A null name matches every sound. The result is a separate list, so callers can remove sounds
// while walking it.
std::vector<Platform::SceneObject*> Audio::Sounds(const std::string* name) const {
    std::vector<Platform::SceneObject*> found;
    if (!GetObject()) return found;
    for (Platform::SceneObject* child : GetObject()->Children()) {
        auto* source = child->GetComponent<SoundSource>();
        if (!source || source->removed) continue;
        if (!name || child->Name() == *name) found.push_back(child);
    }
    return found;
}

bool Audio::IsPlaying(const std::string& id) const {
    const std::string name = id.empty() ? kNoIdName : id;
    return !Sounds(&name).empty();
}

bool Audio::IsPaused(const Platform::SceneObject* sound) const {
    return std::find(pauseList.begin(), pauseList.end(), sound) != pauseList.end();
}

void Audio::Remove(Platform::SceneObject* sound) {
    // The list holds plain pointers, so the entry must go before the object does.
    std::erase(pauseList, sound);
    auto* source = sound->GetComponent<SoundSource>();
    if (source) {
        source->Stop();
        source->removed = true;
    }
    // Deferred: a pass may be walking the children right now.
    Platform::SceneLifecycle::Destroy(sound);
}

void Audio::Stop(const std::string& id) {
    for (Platform::SceneObject* sound : Sounds(&id)) {
        // Without this the routine would still see a marked sound as paused and never remove it.
        std::erase(pauseList, sound);
        if (sound->GetComponent<AudioIDMarker>()) {
            // The object stays until the routine's next check, so IsPlaying remains true for that
            // id until then and PlayAlone starts nothing.
            if (auto* source = sound->GetComponent<SoundSource>()) source->Stop();  // the routine removes it
        } else {
            Remove(sound);
        }
    }
}

void Audio::Pause(const std::string& id) {
    for (Platform::SceneObject* sound : Sounds(&id)) {
        pauseList.push_back(sound);
        if (auto* source = sound->GetComponent<SoundSource>()) source->Pause();
    }
}

void Audio::UnPause(const std::string& id) {
    std::vector<Platform::SceneObject*> resumed;
    // Takes out every entry of that id, including repeats from pausing twice, before any sound
    // resumes.
    std::erase_if(pauseList, [&](Platform::SceneObject* sound) {
        if (sound->Name() != id) return false;
        resumed.push_back(sound);
        return true;
    });
    for (Platform::SceneObject* sound : resumed)
        if (auto* source = sound->GetComponent<SoundSource>()) source->Resume();
}

void Audio::SetVolume(float volume, const std::string& id) {
    for (Platform::SceneObject* sound : Sounds(id.empty() ? nullptr : &id))
        sound->GetComponent<SoundSource>()->SetVolume(volume);
}

void Audio::SetGlobalVolume(float volume) {
    globalVolume = volume;
    // While muted the value is only stored: after Mute, SetGlobalVolume(0.5) leaves the master at
    // 0, and UnMute then applies 0.5.
    if (!mute) SetMasterVolume(volume);
}

void Audio::Mute() {
    mute = true;
    SetMasterVolume(0);
}

void Audio::UnMute() {
    mute = false;
    SetMasterVolume(globalVolume);
}

void Audio::LocalMute() {
    localMute = true;
    for (Platform::SceneObject* sound : Sounds(nullptr)) sound->GetComponent<SoundSource>()->SetSilenced(true);
}

void Audio::LocalUnMute() {
    localMute = false;
    for (Platform::SceneObject* sound : Sounds(nullptr)) sound->GetComponent<SoundSource>()->SetSilenced(false);
}

}  // namespace Ember
