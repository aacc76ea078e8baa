// Content registration of the settings panel, its volume bar and the tips panel.
#include "app/audio/BaseAudio.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "app/viewer/Viewer.h"
#include "game/settings/GameConfig.h"
#include "game/settings/GameTips.h"
#include "game/settings/VolumeBar.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace Quince {

// The strings are registered separately from the C++ names, so renaming a member does not rename
// what content refers to. Init and UpdateVolume are left out; Init is called from code by the
// scene's initialiser.
void GameConfig::Describe(Platform::TypeBuilder<GameConfig>& type) {
    type.Field("audio", &GameConfig::audio)
        .Field("viewer", &GameConfig::viewer)
        .Field("audioOnBtn", &GameConfig::audioOnBtn)
        .Field("testAudio", &GameConfig::testAudio, "may be absent")
        .Field("audioVolumeBar", &GameConfig::audioVolumeBar)
        .Method("Mute", &GameConfig::Mute)
        .Method("UnMute", &GameConfig::UnMute)
        .Method("Sync", &GameConfig::Sync);
}

// DisplayOn is registered as a method, while Init is not, since the scene's initialiser calls it
// directly.
void GameTips::Describe(Platform::TypeBuilder<GameTips>& type) {
    type.Field("tipsViewer", &GameTips::tipsViewer)
        .Field("tipsPager", &GameTips::tipsPager)
        .Method("DisplayOn", &GameTips::DisplayOn);
}

// A value given by content is clamped in VolumeBar::Awake, so 1.5 becomes 1. The drag hook and the
// listener are set at run time and have no entry here.
void VolumeBar::Describe(Platform::TypeBuilder<VolumeBar>& type) {
    type.Field("knob", &VolumeBar::knob).Field("fill", &VolumeBar::fill).Field("value", &VolumeBar::value);
}

}  // namespace Quince

// These stand outside the namespace, hence the fully qualified types; the string is the name the
// component is registered under.
TWOROOMS_REGISTER_COMPONENT(Quince::GameConfig, "GameConfig")
TWOROOMS_REGISTER_COMPONENT(Quince::GameTips, "GameTips")
TWOROOMS_REGISTER_COMPONENT(Quince::VolumeBar, "VolumeBar")
