// Content registration of the game scene, the room initialisers and their layout parts.
#include "app/audio/BgmPlayer.h"
#include "app/scene/BaseSceneLoaderUI.h"
#include "app/text/ScriptableTextData.h"
#include "app/touch/ETButton.h"
#include "app/viewer/Modal.h"
#include "core/main/EscGameMain.h"
#include "game/debug/DebugContinue.h"
#include "game/room/GameMenu.h"
#include "game/room/GameSceneInit.h"
#include "game/room/RoomSceneInit.h"
#include "game/room/RoomSceneResizer.h"
#include "game/room/SceneCamera.h"
#include "game/player/Player.h"
#include "game/settings/GameConfig.h"
#include "game/settings/GameTips.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Group.h"

namespace Quince {

void SceneCamera::Describe(Platform::TypeBuilder<SceneCamera>& type) {
    type.About("What a scene is seen through: the colour behind everything and the interface layers in front.")
        .Field("backgroundColor", &SceneCamera::backgroundColor, "the colour behind everything the scene draws").Field("sortOrder", &SceneCamera::sortOrder, "cameras with a higher order draw on top");
}

void GameSceneInit::Describe(Platform::TypeBuilder<GameSceneInit>& type) {
    type.About("Starts the host scene: loads both rooms, then switches between them and carries the flags from room to room.")
        .Inherit<Ember::BaseSceneInit>()
        .Field("debugContinue", &GameSceneInit::debugContinue, "the debug start that continues a prepared game; may be left out")
        .Field("loadingWindow", &GameSceneInit::loadingWindow, "the window shown while a scene loads")
        .Field("loaderUI1", &GameSceneInit::loaderUI1, "the first loading screen")
        .Field("loaderUI2", &GameSceneInit::loaderUI2, "the second loading screen")
        .Field("mainCamera", &GameSceneInit::mainCamera, "the scene's camera")
        .Method("SwitchRoom", &GameSceneInit::SwitchRoom);
}

void RoomSceneInit::Describe(Platform::TypeBuilder<RoomSceneInit>& type) {
    type.About("Starts a room scene, each a complete escape game of its own, and wires its menu, lamp, music and character.")
        .Inherit<Ember::BaseSceneInit>()
        .Field("egMain", &RoomSceneInit::egMain, "the room's main object")
        .Field("gameConfig", &RoomSceneInit::gameConfig, "the game's configuration")
        .Field("gameTips", &RoomSceneInit::gameTips, "the tips shown in the room")
        .Field("gameMenu", &RoomSceneInit::gameMenu, "the room's menu")
        .Field("mainCamera", &RoomSceneInit::mainCamera, "the scene's camera")
        .Field("eventSystems", &RoomSceneInit::eventSystems, "the object that takes the touches of the scene")
        .Field("escGameRoot", &RoomSceneInit::escGameRoot, "the root of the room's content")
        .Field("menu", &RoomSceneInit::menu, "the menu's object")
        .Field("mainViewer", &RoomSceneInit::mainViewer, "the viewer that shows the room")
        .Field("roomSwitchBtn", &RoomSceneInit::roomSwitchBtn, "the button that switches to the other room")
        .Field("roomLampOnMessage", &RoomSceneInit::roomLampOnMessage, "message table shown after room 2's lamp goes on")
        .Field("firstRoom2LampOnFlag", &RoomSceneInit::firstRoom2LampOnFlag, "set true when room 2's lamp goes on for the first time")
        .Field("room2LampOnFlag", &RoomSceneInit::room2LampOnFlag, "true once room 2's lamp is on")
        .Field("roomLampOnAudio", &RoomSceneInit::roomLampOnAudio, "played when room 2's lamp goes on")
        .Field("roomBgm", &RoomSceneInit::roomBgm, "the room's music: plays while the room is shown")
        .Field("player", &RoomSceneInit::player, "the character standing in the room")
        .Field("homeModal", &RoomSceneInit::homeModal, "the window that asks before going back to the title")
        .Field("fadeBlack", &RoomSceneInit::fadeBlack, "the black cover faded at a room switch")
        .Field("loadingBlack", &RoomSceneInit::loadingBlack, "the black cover shown while the room loads")
        .Field("resizer", &RoomSceneInit::resizer, "fits the room's screen to the display")
        .Field("sceneCanvas", &RoomSceneInit::sceneCanvas, "the scene's canvas")
        .Method("StartRoomLampOnAnim", &RoomSceneInit::StartRoomLampOnAnim)
        .Method("FinishGame", &RoomSceneInit::FinishGame)
        .Method("TouchRoomSwitchBtn", &RoomSceneInit::TouchRoomSwitchBtn)
        .Method("ShowInitMessage", &RoomSceneInit::ShowInitMessage);
}

void GameMenu::Describe(Platform::TypeBuilder<GameMenu>& type) {
    type.About("The room's menu access: a header bar on tall screens, a single menu button otherwise.")
        .Field("header", &GameMenu::header, "the menu's header bar").Field("menuBtn", &GameMenu::menuBtn, "the button that opens the menu").Method("Init", &GameMenu::Init);
}

void RoomSceneResizer::Describe(Platform::TypeBuilder<RoomSceneResizer>& type) {
    type.About("Moves a room's parts for tall screens.")
        .Field("escGameRoot", &RoomSceneResizer::escGameRoot, "the root of the room's content, scaled to fit")
        .Field("roomSwitchBtn", &RoomSceneResizer::roomSwitchBtn, "the room switch button, placed for the display")
        .Field("menuHeader", &RoomSceneResizer::menuHeader, "the menu's header, placed at the top")
        .Field("menuBg2", &RoomSceneResizer::menuBg2, "the menu's second background, stretched to fit")
        .Field("itemDetailWindow", &RoomSceneResizer::itemDetailWindow, "the item detail window, fitted to the display")
        .Field("hintWindow", &RoomSceneResizer::hintWindow, "the hint window, fitted to the display")
        .Field("info", &RoomSceneResizer::info, "the notice, placed for the display");
}

}  // namespace Quince
