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

void GameConfig::Describe(Platform::TypeBuilder<GameConfig>& type) {
    type.About("The settings panel: sound on and off, and the volume.")
        .Field("audio", &GameConfig::audio, "the audio whose volume and mute the settings change")
        .Field("viewer", &GameConfig::viewer, "the settings window")
        .Field("audioOnBtn", &GameConfig::audioOnBtn, "switches the sound on and off")
        .Field("testAudio", &GameConfig::testAudio, "may be absent")
        .Field("audioVolumeBar", &GameConfig::audioVolumeBar, "sets the volume")
        .Method("Mute", &GameConfig::Mute)
        .Method("UnMute", &GameConfig::UnMute)
        .Method("Sync", &GameConfig::Sync);
}

void GameTips::Describe(Platform::TypeBuilder<GameTips>& type) {
    type.About("The tips panel: a few pages of how to play, opened at the first page.")
        .Field("tipsViewer", &GameTips::tipsViewer, "the tips window")
        .Field("tipsPager", &GameTips::tipsPager, "turns the pages of the tips")
        .Method("DisplayOn", &GameTips::DisplayOn);
}

void VolumeBar::Describe(Platform::TypeBuilder<VolumeBar>& type) {
    type.About("A volume slider: a dragged knob kept on the bar, and a fill showing the value.")
        .Field("knob", &VolumeBar::knob, "the knob dragged along the bar").Field("fill", &VolumeBar::fill, "the part of the bar filled up to the knob").Field("value", &VolumeBar::value, "the volume shown, 0..1");
}

}  // namespace Quince
