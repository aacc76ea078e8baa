#pragma once
// The settings panel of the title and of each room: sound on or off and the volume,
// both kept in the preference store, so a change made in one scene holds in the
// others and after a restart. The scene's initialiser calls Init once.
#include "app/audio/AudioID.h"
#include "platform/scene/Component.h"

namespace Platform {
class Preferences;
template <class T> class TypeBuilder;
}  // namespace Platform
namespace Ember {
class BaseAudio;
class Swapper;
class Viewer;
}  // namespace Ember

namespace Quince {

class VolumeBar;

// audioOnBtn is the "on" side of its swapper pair (isOff false): shown means sound on.
// Each scene has its own audio component while the master volume is the program's,
// so opening the panel also brings this scene's audio in line with the stored
// settings before the player touches anything.
class GameConfig : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GameConfig>& type);

    // Preference keys: 1 for sound on, 0 for off (default 1); volume 0..1 (default 1).
    static constexpr const char* AUDIO_ON = "AudioOn";
    static constexpr const char* AUDIO_VOLUME = "AudioVolume";

    // Stores the defaults when missing, applies the stored settings and hooks the controls.
    void Init();
    void Mute();
    void UnMute();
    void UpdateVolume(float volume);
    // Shows the stored settings on the toggle and the bar (before the panel opens).
    void Sync();

    // The stored volume, within 0..1 (a damaged value is logged once and clamped).
    float StoredVolume() const;
    bool StoredAudioOn() const;

    // Content fields.
    Ember::BaseAudio* audio = nullptr;
    Ember::Viewer* viewer = nullptr;
    Ember::Swapper* audioOnBtn = nullptr;
    Ember::AudioID testAudio;  // may be absent
    VolumeBar* audioVolumeBar = nullptr;

private:
    static Platform::Preferences* Prefs();
    void HookControls();
    void ApplyStoredToAudio();
    void SwitchOn();

    mutable bool loggedBadVolume_ = false;
    bool loggedNoAudio_ = false;
};

}  // namespace Quince
