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

// Each string is the name content uses, and the member pointer beside it is where the value goes.
// A member can be renamed in code while its string stays, and content that uses the name still
// matches.
void SceneCamera::Describe(Platform::TypeBuilder<SceneCamera>& type) {
    type.Field("backgroundColor", &SceneCamera::backgroundColor).Field("sortOrder", &SceneCamera::sortOrder);
}

// Inherit brings in what BaseSceneInit registers, so its fields are not repeated here. SwitchRoom
// is listed so that content can call it by name, besides the direct calls from RoomSceneInit.
void GameSceneInit::Describe(Platform::TypeBuilder<GameSceneInit>& type) {
    type.Inherit<Ember::BaseSceneInit>()
        .Field("debugContinue", &GameSceneInit::debugContinue)
        .Field("loadingWindow", &GameSceneInit::loadingWindow)
        .Field("loaderUI1", &GameSceneInit::loaderUI1)
        .Field("loaderUI2", &GameSceneInit::loaderUI2)
        .Field("mainCamera", &GameSceneInit::mainCamera)
        .Method("SwitchRoom", &GameSceneInit::SwitchRoom);
}

// A new content field needs its member in the class and a line here; without the line it keeps its
// default, and for most pointers the null checks in RoomSceneInit then quietly skip that part.
// State made at run time, such as gameScene, roomIsActive and the sequences, is left out on
// purpose of loading. EnterRoom, ExitRoom and ExitToTitle are not listed either, being reached
// from code.
void RoomSceneInit::Describe(Platform::TypeBuilder<RoomSceneInit>& type) {
    type.Inherit<Ember::BaseSceneInit>()
        .Field("egMain", &RoomSceneInit::egMain)
        .Field("gameConfig", &RoomSceneInit::gameConfig)
        .Field("gameTips", &RoomSceneInit::gameTips)
        .Field("gameMenu", &RoomSceneInit::gameMenu)
        .Field("mainCamera", &RoomSceneInit::mainCamera)
        .Field("eventSystems", &RoomSceneInit::eventSystems)
        .Field("escGameRoot", &RoomSceneInit::escGameRoot)
        .Field("menu", &RoomSceneInit::menu)
        .Field("mainViewer", &RoomSceneInit::mainViewer)
        .Field("roomSwitchBtn", &RoomSceneInit::roomSwitchBtn)
        .Field("roomLampOnMessage", &RoomSceneInit::roomLampOnMessage)
        .Field("firstRoom2LampOnFlag", &RoomSceneInit::firstRoom2LampOnFlag)
        .Field("room2LampOnFlag", &RoomSceneInit::room2LampOnFlag)
        .Field("roomLampOnAudio", &RoomSceneInit::roomLampOnAudio)
        .Field("roomBgm", &RoomSceneInit::roomBgm)
        .Field("player", &RoomSceneInit::player)
        .Field("homeModal", &RoomSceneInit::homeModal)
        .Field("fadeBlack", &RoomSceneInit::fadeBlack)
        .Field("loadingBlack", &RoomSceneInit::loadingBlack)
        .Field("resizer", &RoomSceneInit::resizer)
        .Field("sceneCanvas", &RoomSceneInit::sceneCanvas)
        .Method("StartRoomLampOnAnim", &RoomSceneInit::StartRoomLampOnAnim)
        .Method("FinishGame", &RoomSceneInit::FinishGame)
        .Method("TouchRoomSwitchBtn", &RoomSceneInit::TouchRoomSwitchBtn)
        .Method("ShowInitMessage", &RoomSceneInit::ShowInitMessage);
}

// Init is open to content by name, though RoomSceneInit also calls it directly during DoInit,
// before the resizer moves the parts.
void GameMenu::Describe(Platform::TypeBuilder<GameMenu>& type) {
    type.Field("header", &GameMenu::header).Field("menuBtn", &GameMenu::menuBtn).Method("Init", &GameMenu::Init);
}

// Lists the objects to move, while the shifts are constants in the class. resized_ is not content
// but a run-time mark. escGameRoot is a separate field from the one in RoomSceneInit, so content
// has to set both.
void RoomSceneResizer::Describe(Platform::TypeBuilder<RoomSceneResizer>& type) {
    type.Field("escGameRoot", &RoomSceneResizer::escGameRoot)
        .Field("roomSwitchBtn", &RoomSceneResizer::roomSwitchBtn)
        .Field("menuHeader", &RoomSceneResizer::menuHeader)
        .Field("menuBg2", &RoomSceneResizer::menuBg2)
        .Field("itemDetailWindow", &RoomSceneResizer::itemDetailWindow)
        .Field("hintWindow", &RoomSceneResizer::hintWindow)
        .Field("info", &RoomSceneResizer::info);
}

}  // namespace Quince

// Each component described above has its line here, with the full C++ name and the plain name
// without the namespace. These lines stand outside the namespace, hence the qualified names.
TWOROOMS_REGISTER_COMPONENT(Quince::SceneCamera, "SceneCamera")
TWOROOMS_REGISTER_COMPONENT(Quince::GameSceneInit, "GameSceneInit")
TWOROOMS_REGISTER_COMPONENT(Quince::RoomSceneInit, "RoomSceneInit")
TWOROOMS_REGISTER_COMPONENT(Quince::GameMenu, "GameMenu")
TWOROOMS_REGISTER_COMPONENT(Quince::RoomSceneResizer, "RoomSceneResizer")
