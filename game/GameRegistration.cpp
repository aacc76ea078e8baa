// Every content type of the game layer, registered under its content class name,
// and the layer's back-key handlers and content checks. A new type is added here.
#include "app/AppRegistration.h"
#include "core/CoreRegistration.h"
#include "game/GameRegistration.h"
#include "game/att/ATTScene.h"
#include "game/audio/AudioLoopPlayer.h"
#include "game/debug/DebugContinue.h"
#include "game/flags/DefaultFlag.h"
#include "game/gimmicks/ConnectionHoleGimmick.h"
#include "game/gimmicks/DTMovieGimmick.h"
#include "game/gimmicks/ExitDoor2Gimmick.h"
#include "game/gimmicks/FenceGimmick.h"
#include "game/gimmicks/GridDrawerGimmick.h"
#include "game/gimmicks/GridGimmick.h"
#include "game/gimmicks/ImageSwitchMovieGimmick.h"
#include "game/gimmicks/KnockOpenGimmick.h"
#include "game/gimmicks/MultipleDetailGimmick.h"
#include "game/gimmicks/RatMovieGimmick.h"
#include "game/gimmicks/RoomLampGimmick.h"
#include "game/gimmicks/SignBoardGimmick.h"
#include "game/gimmicks/SwapDefaultGimmick.h"
#include "game/gimmicks/SwitchBoxGimmick.h"
#include "game/gimmicks/TestTubeGimmick.h"
#include "game/gimmicks/UpdateInfoMessageGimmick.h"
#include "game/gimmicks/VendingMachineGimmick.h"
#include "game/gimmicks/WallRackGimmick.h"
#include "game/hints/HintBubble.h"
#include "game/hints/HintDisplayUI.h"
#include "game/hints/HintUnitUI.h"
#include "game/hints/UnlockedHintHost.h"
#include "game/motion/DTButtonMovie.h"
#include "game/motion/DTLoopMotion.h"
#include "game/motion/DTViewerMovie.h"
#include "game/notice/SaveNotice.h"
#include "game/pager/DTDialMovePagerUI.h"
#include "game/pager/DTRotationPagerUI.h"
#include "game/player/InfoMessage.h"
#include "game/player/ItemDiscarder.h"
#include "game/player/LookAnimator.h"
#include "game/player/ParticleBurst.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimation.h"
#include "game/player/PositionParticle.h"
#include "game/room/GameMenu.h"
#include "game/room/GameSceneInit.h"
#include "game/room/RoomSceneInit.h"
#include "game/room/RoomSceneResizer.h"
#include "game/room/SceneCamera.h"
#include "game/scenes/DTSceneMovie.h"
#include "game/scenes/SceneMovie.h"
#include "game/screens/ExItemDetailUI.h"
#include "game/screens/ExItemListUI.h"
#include "game/screens/ExItemUnitUI.h"
#include "game/screens/ExMessageUI.h"
#include "game/screens/ExViewScreenUI.h"
#include "game/settings/GameConfig.h"
#include "game/settings/GameTips.h"
#include "game/settings/VolumeBar.h"
#include "game/story/ClearSceneInit.h"
#include "game/story/ClearSceneResizer.h"
#include "game/story/EndingMovieSceneInit.h"
#include "game/story/MovieSceneResizer.h"
#include "game/story/PlayTimeCounter.h"
#include "game/story/TitleMovieSceneInit.h"
#include "game/talk/BaseTalkWindow.h"
#include "game/talk/EndingTalkWindow.h"
#include "game/talk/TitleTalkWindow.h"
#include "game/title/TitleQuit.h"
#include "game/title/TitleSceneInit.h"
#include "game/title/TitleSceneResizer.h"
#include "motion/MotionRegistration.h"
#include "platform/PlatformRegistration.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// Runs its body once per process, behind a local static flag. The guard covers the four hook calls
// at the end as well as the component list, so a second call returns before it reaches the
// registry. The flag is a plain bool without a lock, so the caller has to rule out concurrent
// first calls.
void RegisterGameTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work, so a call that came back here during registration would return at once
    // instead of going through the list a second time. It also means that a run cut short by an
    // exception is not repeated by a later call.
    registered = true;
    Platform::TypeRegistry& registry = Platform::TypeRegistry::Instance();
    // The template argument picks the C++ class and the string is the name content knows it by.
    // The compiler does not compare the two, so a renamed class can keep its content name, while a
    // mistyped string would register the class under a name that content does not use.
    Platform::RegisterComponent<Quince::SceneCamera>(registry, "SceneCamera");
    Platform::RegisterComponent<Quince::GameSceneInit>(registry, "GameSceneInit");
    // DebugContinue depends on this component to reach the rooms: it collects the RoomSceneInit
    // instances, tells them apart with IsRoom1Scene and takes the game root from GetEGMain.
    Platform::RegisterComponent<Quince::RoomSceneInit>(registry, "RoomSceneInit");
    Platform::RegisterComponent<Quince::GameMenu>(registry, "GameMenu");
    Platform::RegisterComponent<Quince::RoomSceneResizer>(registry, "RoomSceneResizer");
    Platform::RegisterComponent<Quince::HintDisplayUI>(registry, "HintDisplayUI");
    Platform::RegisterComponent<Quince::HintUnitUI>(registry, "HintUnitUI");
    Platform::RegisterComponent<Quince::HintBubble>(registry, "HintBubble");
    Platform::RegisterComponent<Quince::UnlockedHintHost>(registry, "UnlockedHintHost");
    // Registered unconditionally, like the rest of the list. Its useContinue field starts as
    // false, so ContinueGame and Sync do nothing until that field is turned on.
    Platform::RegisterComponent<Quince::DebugContinue>(registry, "DebugContinue");
    Platform::RegisterComponent<Quince::TitleMovieSceneInit>(registry, "TitleMovieSceneInit");
    Platform::RegisterComponent<Quince::EndingMovieSceneInit>(registry, "EndingMovieSceneInit");
    Platform::RegisterComponent<Quince::ClearSceneInit>(registry, "ClearSceneInit");
    Platform::RegisterComponent<Quince::MovieSceneResizer>(registry, "MovieSceneResizer");
    Platform::RegisterComponent<Quince::ClearSceneResizer>(registry, "ClearSceneResizer");
    Platform::RegisterComponent<Quince::PlayTimeCounter>(registry, "PlayTimeCounter");
    Platform::RegisterComponent<Quince::DTSceneMovie>(registry, "DTSceneMovie");
    Platform::RegisterComponent<Quince::SceneMovie>(registry, "SceneMovie");
    // No included header carries the name SceneMovie2, so its declaration comes in through another
    // include. Keep that in mind before dropping an include that looks unrelated.
    Platform::RegisterComponent<Quince::SceneMovie2>(registry, "SceneMovie2");
    Platform::RegisterComponent<Quince::AudioLoopPlayer>(registry, "AudioLoopPlayer");
    Platform::RegisterComponent<Quince::TitleSceneInit>(registry, "TitleSceneInit");
    Platform::RegisterComponent<Quince::TitleSceneResizer>(registry, "TitleSceneResizer");
    Platform::RegisterComponent<Quince::DTDialMovePagerUI>(registry, "DTDialMovePagerUI");
    Platform::RegisterComponent<Quince::DTRotationPagerUI>(registry, "DTRotationPagerUI");
    Platform::RegisterComponent<Quince::GameConfig>(registry, "GameConfig");
    Platform::RegisterComponent<Quince::GameTips>(registry, "GameTips");
    Platform::RegisterComponent<Quince::VolumeBar>(registry, "VolumeBar");
    // ATTScene::Describe inherits the description of Ember::BaseSceneInit, a class of the app
    // layer, which is one reason RegisterEveryLayer runs RegisterAppTypes before this function.
    Platform::RegisterComponent<Quince::ATTScene>(registry, "ATTScene");
    // UnusedFlagSweep recognises the game's rooms by this component: when none of the scenes it
    // has seen holds a DefaultFlag, it reports nothing.
    Platform::RegisterComponent<Quince::DefaultFlag>(registry, "DefaultFlag");
    Platform::RegisterComponent<Quince::DTButtonMovie>(registry, "DTButtonMovie");
    Platform::RegisterComponent<Quince::DTViewerMovie>(registry, "DTViewerMovie");
    // CheckCabinets compares the length of this component's doors list with kDoorCount and reports
    // a repeated drawer. A null entry counts towards the length but is left out of the duplicate
    // test.
    Platform::RegisterComponent<Quince::GridDrawerGimmick>(registry, "GridDrawerGimmick");
    Platform::RegisterComponent<Quince::GridGimmick>(registry, "GridGimmick");
    Platform::RegisterComponent<Quince::TestTubeGimmick>(registry, "TestTubeGimmick");
    Platform::RegisterComponent<Quince::RatMovieGimmick>(registry, "RatMovieGimmick");
    Platform::RegisterComponent<Quince::ConnectionHoleGimmick>(registry, "ConnectionHoleGimmick");
    Platform::RegisterComponent<Quince::UpdateInfoMessageGimmick>(registry, "UpdateInfoMessageGimmick");
    Platform::RegisterComponent<Quince::RoomLampGimmick>(registry, "RoomLampGimmick");
    Platform::RegisterComponent<Quince::ExitDoor2Gimmick>(registry, "ExitDoor2Gimmick");
    Platform::RegisterComponent<Quince::FenceGimmick>(registry, "FenceGimmick");
    Platform::RegisterComponent<Quince::SignBoardGimmick>(registry, "SignBoardGimmick");
    Platform::RegisterComponent<Quince::DTMovieGimmick>(registry, "DTMovieGimmick");
    Platform::RegisterComponent<Quince::ImageSwitchMovieGimmick>(registry, "ImageSwitchMovieGimmick");
    Platform::RegisterComponent<Quince::KnockOpenGimmick>(registry, "KnockOpenGimmick");
    Platform::RegisterComponent<Quince::MultipleDetailGimmick>(registry, "MultipleDetailGimmick");
    Platform::RegisterComponent<Quince::SwapDefaultGimmick>(registry, "SwapDefaultGimmick");
    Platform::RegisterComponent<Quince::SwitchBoxGimmick>(registry, "SwitchBoxGimmick");
    Platform::RegisterComponent<Quince::VendingMachineGimmick>(registry, "VendingMachineGimmick");
    Platform::RegisterComponent<Quince::WallRackGimmick>(registry, "WallRackGimmick");
    Platform::RegisterComponent<Quince::Player>(registry, "Player");
    Platform::RegisterComponent<Quince::PlayerAnimation>(registry, "PlayerAnimation");
    Platform::RegisterComponent<Quince::LookAnimator>(registry, "LookAnimator");
    Platform::RegisterComponent<Quince::ParticleBurst>(registry, "ParticleBurst");
    Platform::RegisterComponent<Quince::PositionParticle>(registry, "PositionParticle");
    Platform::RegisterComponent<Quince::ItemDiscarder>(registry, "ItemDiscarder");
    Platform::RegisterComponent<Quince::InfoMessage>(registry, "InfoMessage");
    Platform::RegisterComponent<Quince::BaseTalkWindow>(registry, "BaseTalkWindow");
    Platform::RegisterComponent<Quince::TitleTalkWindow>(registry, "TitleTalkWindow");
    Platform::RegisterComponent<Quince::EndingTalkWindow>(registry, "EndingTalkWindow");
    // The content name carries no namespace, so the game's classes need strings that differ from
    // those of the other layers. ExViewScreenUI stands beside the core's EG::ViewScreenUI in this
    // way.
    Platform::RegisterComponent<Quince::ExViewScreenUI>(registry, "ExViewScreenUI");
    Platform::RegisterComponent<Quince::ExItemDetailUI>(registry, "ExItemDetailUI");
    Platform::RegisterComponent<Quince::ExItemListUI>(registry, "ExItemListUI");
    Platform::RegisterComponent<Quince::ExItemUnitUI>(registry, "ExItemUnitUI");
    Platform::RegisterComponent<Quince::ExMessageUI>(registry, "ExMessageUI");
    Platform::RegisterComponent<Quince::SaveNotice>(registry, "SaveNotice");
    Platform::RegisterComponent<Quince::DTLoopMotion>(registry, "DTLoopMotion");
    Platform::RegisterComponent<Quince::TitleQuit>(registry, "TitleQuit");
    RegisterRoomBackKey();
    // RegisterUnusedFlagSweep has no guard of its own and calls ContentCheck::AddSweep each time
    // it runs, so the guard at the top of this function is what limits it to one call from here.
    RegisterUnusedFlagSweep();
    RegisterTitleBackKey();
    RegisterGridDrawerRule();
}

// Runs the layers from the lowest upwards, because a layer's descriptions and fields use types of
// the layers below it. It keeps no flag itself: a repeated call enters all five functions again,
// and RegisterGameTypes then returns at once.
void RegisterEveryLayer() {
    Platform::RegisterPlatformTypes();
    DT::RegisterMotionTypes();
    Ember::RegisterAppTypes();
    // Core follows app because its content classes hold app types: ViewMoveUI has
    // Ember::TouchActionGroup fields and ViewUnit has an Ember::AudioID.
    EG::RegisterCoreTypes();
    // Last, since game classes derive from core ones, as DefaultFlag does from
    // EG::BaseDefaultFlag.
    RegisterGameTypes();
}

}  // namespace Quince
