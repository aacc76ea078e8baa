/*
 * Keeps the scene's audio, the preference store and the panel's controls in step. Init takes the
 * stored settings to the audio and hooks the controls; after that a change goes through Mute,
 * UnMute or UpdateVolume, which set the audio and then the store. Sync goes the other way before
 * the panel opens, from the store to audio and controls. Audio and preferences may each be null,
 * which skips only that half.
 */
#include "game/settings/GameConfig.h"

#include <algorithm>
#include <cmath>

#include "app/audio/BaseAudio.h"
#include "app/pager/Swapper.h"
#include "app/viewer/Viewer.h"
#include "game/settings/VolumeBar.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

Platform::Preferences* GameConfig::Prefs() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? &engine->Prefs() : nullptr;
}

void GameConfig::Init() {
    testAudio.SetAudio(audio);
    if (!audio && !loggedNoAudio_) {
        Platform::Log::Error("GameConfig [ " + GetObject()->Name() + " ] > audio がないよ (音量は保存だけするよ)");
        loggedNoAudio_ = true;
    }
    // Only absent keys are filled, so a choice made in another scene survives.
    if (Platform::Preferences* prefs = Prefs()) {
        if (!prefs->HasKey(AUDIO_ON)) prefs->SetInt(AUDIO_ON, 1);
        if (!prefs->HasKey(AUDIO_VOLUME)) prefs->SetFloat(AUDIO_VOLUME, 1.0f);
    }
    // Writes the checked volume back too: a stored 1.7 becomes 1 in the store as well.
    UpdateVolume(StoredVolume());
    if (!StoredAudioOn()) Mute();
    HookControls();
}

void GameConfig::HookControls() {
    if (audioOnBtn) {
        audioOnBtn->SetPreSwapOnAction([this] { SwitchOn(); });
        audioOnBtn->SetPreSwapOffAction([this] { Mute(); });
    }
    if (audioVolumeBar) audioVolumeBar->SetValueChangedAction([this](float volume) { UpdateVolume(volume); });
    if (viewer) viewer->SetPreOpenAction([this] { Sync(); });
}

void GameConfig::SwitchOn() {
    // Sound has to be on before the test sound plays, or it would not be heard.
    UnMute();
    if (!testAudio.IsNone()) testAudio.Play();
}

void GameConfig::Mute() {
    if (audio) audio->Mute();
    if (Platform::Preferences* prefs = Prefs()) prefs->SetInt(AUDIO_ON, 0);
}

void GameConfig::UnMute() {
    if (audio) audio->UnMute();
    if (Platform::Preferences* prefs = Prefs()) prefs->SetInt(AUDIO_ON, 1);
}

void GameConfig::UpdateVolume(float volume) {
    if (audio) audio->SetGlobalVolume(volume);
    if (Platform::Preferences* prefs = Prefs()) prefs->SetFloat(AUDIO_VOLUME, volume);
}

void GameConfig::Sync() {
    ApplyStoredToAudio();
    if (audioOnBtn) audioOnBtn->ResetDefault(Prefs() && Prefs()->GetInt(AUDIO_ON, 1) == 1);
    // SetValue does not call the listener, so showing the volume does not store it again.
    if (audioVolumeBar) audioVolumeBar->SetValue(StoredVolume());
}

void GameConfig::ApplyStoredToAudio() {
    if (!audio) return;
    audio->SetGlobalVolume(StoredVolume());
    StoredAudioOn() ? audio->UnMute() : audio->Mute();
}

float GameConfig::StoredVolume() const {
    Platform::Preferences* prefs = Prefs();
    const float stored = prefs ? prefs->GetFloat(AUDIO_VOLUME, 1.0f) : 1.0f;
    if (std::isfinite(stored) && stored >= 0 && stored <= 1) return stored;
    if (!loggedBadVolume_)
        Platform::Log::Warning("GameConfig > AudioVolume が 0〜1 の外だよ: " + std::to_string(stored));
    loggedBadVolume_ = true;
    // 1.2 becomes 1 and -0.3 becomes 0; NaN or an infinity gives 1.
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : 1.0f;
}

bool GameConfig::StoredAudioOn() const {
    Platform::Preferences* prefs = Prefs();
    return !prefs || prefs->GetInt(AUDIO_ON, 1) != 0;
}

}  // namespace Quince
