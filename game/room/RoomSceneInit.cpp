/*
 * Sets a room up and runs its animations. DoInit picks the save slot, loads the flags and binds
 * the actions; a room running alone then enters by itself, while inside the host room 2 starts
 * hidden and asks the host to enter once it is ready. Both rooms share one flag dictionary, which
 * travels through gameScene: it is stored there after loading, after flag writes and on leaving,
 * and EnterRoom reads it back. The animations block touches when they start and release them from
 * a callback near their end, so new steps must keep that pair intact.
 */
#include "game/room/RoomSceneInit.h"

#include "app/audio/BaseAudio.h"
#include "app/audio/BgmPlayer.h"
#include "app/localize/BaseLocalizer.h"
#include "app/save/JsonSaveModel.h"
#include "app/scene/MonoEx.h"
#include "app/scene/SceneMover.h"
#include "app/scene/SceneToucher.h"
#include "app/touch/ETButton.h"
#include "app/viewer/Modal.h"
#include "core/flags/FlagMain.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameDefaults.h"
#include "core/main/Sync.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"
#include "game/gimmicks/ExitDoor2Gimmick.h"
#include "game/room/GameMenu.h"
#include "game/room/GameSceneInit.h"
#include "game/room/RoomAdverts.h"
#include "game/room/RoomSceneResizer.h"
#include "game/room/SceneCamera.h"
#include "game/player/Player.h"
#include "game/settings/GameConfig.h"
#include "game/settings/GameTips.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Group.h"

namespace Quince {

using Platform::Engine;
using Platform::Vec3;

namespace {
constexpr const char* kTitleScene = "TitleScene";
constexpr const char* kEndingScene = "EndingMovieScene";
}  // namespace

// Any other scene name, and a missing scene, counts as room 2.
bool RoomSceneInit::IsRoom1Scene() const {
    const Platform::Scene* scene = GetScene();
    return scene && scene->Name() == GameSceneInit::kRoom1Scene;
}

void RoomSceneInit::DoInit() {
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (gameMenu) gameMenu->Init();
    if (resizer) resizer->Resize();
    gameScene = Ember::MonoEx<GameSceneInit>::GetOnlyOneComponent();

    const bool inHost = GameSceneInit::IsActive() && gameScene;
    if (inHost) {
        roomLampOnAudio.SetAudio(GetAudio());
        UseHostCamera();
        if (!IsRoom1Scene()) {
            roomIsActive = false;
            DisableScene();
        }
        if (roomSwitchBtn) roomSwitchBtn->SetTouchAction(Ember::BoundAction::Of(this, &RoomSceneInit::TouchRoomSwitchBtn));
    }
    // The slot has to be settled before the flags are set up, since ShareFlagsWithTwin works out
    // the other room's slot from the stored number.
    IsRoom1Scene() ? MakeFirstSlot() : MoveToSecondSlot();

    // Without egMain the set-up ends here: no flags, no home dialog and no entry.
    if (!egMain) {
        Platform::Log::Error("RoomSceneInit > EscGameMain がないよ");
        return;
    }
    ShareFlagsWithTwin();
    egMain->Init();
    // Attached after Init, so writes made while Init runs do not go through SyncFlagData.
    if (EG::FlagMain* flags = egMain->GetFlagMain()) flags->SetPostWriteFlagAction([this] { SyncFlagData(); });
    AfterFlagsLoaded();
    if (player) player->Init(egMain);

    // Asked for by room 2 alone, so a continued game requests it once and not once per room.
    // MoveToSecondSlot has kept the continue setting for this test.
    if (!IsRoom1Scene() && EG::GameDefaults::IsContinue()) RoomAdverts::ShowInterstitial();
    if (gameScene) IsRoom1Scene() ? gameScene->ActivateScene1() : gameScene->ActivateScene2();

    SetUpHomeModal();
    if (gameConfig) gameConfig->Init();
    if (gameTips) gameTips->Init();
    firstRoom2LampOnFlag.SetMain(egMain->GetFlagMain());
    room2LampOnFlag.SetMain(egMain->GetFlagMain());

    // Room 1 waits under opaque covers, which FadeIn removes later. Room 2 makes the call to the
    // host, because by then its own flags and dialogs are in place.
    if (IsRoom1Scene()) {
        if (fadeBlack) fadeBlack->alpha = 1;
        if (loadingBlack) loadingBlack->alpha = 1;
    } else {
        if (inHost) gameScene->EnterScene();
        ShowInitMessage();
    }
    // A room scene started on its own enters by itself.
    if (!inHost) EnterScene();
}

// If the host scene or a SceneCamera among its roots is not found, the room keeps its own camera
// and event system. The pointers are cleared after the destruction so that a further camera in the
// loop does not destroy the same objects again.
void RoomSceneInit::UseHostCamera() {
    Engine* engine = Engine::Get();
    Platform::Scene* host = engine ? engine->Scenes().FindScene("GameScene") : nullptr;
    if (!host) return;
    for (Platform::SceneObject* root : host->Roots()) {
        SceneCamera* camera = root->GetComponent<SceneCamera>();
        if (!camera) continue;
        if (mainCamera) Platform::SceneLifecycle::Destroy(mainCamera->GetObject());
        if (eventSystems) Platform::SceneLifecycle::Destroy(eventSystems);
        mainCamera = nullptr;
        eventSystems = nullptr;
        camera->BindCanvas(sceneCanvas);
    }
}

// An existing slot is left as it is, unlike in MoveToSecondSlot, where a new game creates the slot
// again.
void RoomSceneInit::MakeFirstSlot() {
    const int32_t slot = EG::GameDefaults::SaveSlotNo();
    Ember::JsonSaveModel saves(Platform::Engine::Get()->Files());
    if (!EG::GameDefaults::IsContinue() && !saves.HasSlot(slot)) saves.CreateSlot(slot);
}

// Slot 1 becomes slot 3. The new number replaces the stored one, so later calls of SaveSlotNo
// return room 2's slot. Running this twice on the same stored number would go on to 5.
void RoomSceneInit::MoveToSecondSlot() {
    const bool isContinue = EG::GameDefaults::IsContinue();
    const int32_t slot = EG::GameDefaults::SaveSlotNo() + kSecondRoomSlotOffset;
    Ember::JsonSaveModel saves(Platform::Engine::Get()->Files());
    if (!isContinue) {
        if (saves.HasSlot(slot))
            Platform::Log::Warning("RoomSceneInit > スロット " + std::to_string(slot) + " はもうあるよ (上書きするよ)");
        saves.CreateSlot(slot);
    } else if (!saves.HasSlot(slot)) {
        // A game left before its rooms were first entered (during the opening) has its
        // slot but not the second room's: made now, so that room's play is kept.
        Platform::Log::Warning("RoomSceneInit > スロット " + std::to_string(slot) + " がないので作るよ");
        saves.CreateSlot(slot);
    }
    EG::GameDefaults::Set(isContinue, slot);
}

// With game slot 1, room 1 names slot 3 as its twin and has no dictionary to offer, while room 2
// in slot 3 names slot 1 and passes the dictionary gameScene holds by then. Room 1 therefore has
// to be set up first.
void RoomSceneInit::ShareFlagsWithTwin() {
    EG::FlagMain* flags = egMain->GetFlagMain();
    if (!flags || !GameSceneInit::IsActive() || !gameScene) return;
    const int32_t slot = EG::GameDefaults::SaveSlotNo();
    if (IsRoom1Scene())
        flags->SetTwin(slot + kSecondRoomSlotOffset, nullptr);
    else
        flags->SetTwin(slot - kSecondRoomSlotOffset, gameScene->GetFlags());
}

void RoomSceneInit::AfterFlagsLoaded() {
    EG::FlagMain* flags = egMain->GetFlagMain();
    if (!flags || !GameSceneInit::IsActive() || !gameScene) return;
    // Compared before SetFlags below replaces the host's dictionary. The test is on pointers: a
    // different object means room 2 did not adopt room 1's dictionary but kept its own record.
    const bool handOver = !IsRoom1Scene() && EG::GameDefaults::IsContinue() && gameScene->GetFlags() && gameScene->GetFlags() != flags->GetFlags();
    gameScene->SetFlags(flags->GetFlags());
    if (!handOver) return;
    // Room 2's record was the newer one: room 1 takes it over before it is entered.
    Platform::Log::Warning("RoomSceneInit > スロット " + std::to_string(EG::GameDefaults::SaveSlotNo()) +
                           " のフラグの方が新しいので部屋1もそれで始めるよ");
    if (RoomSceneInit* room1 = GameSceneInit::FindRoom(true))
        if (EG::EscGameMain* main1 = room1->GetEGMain()) main1->Reflesh(flags->GetFlags());
}

// Choice 1 leaves for the title, choice 2 just closes the dialog.
void RoomSceneInit::SetUpHomeModal() {
    if (!homeModal) return;
    homeModal->SetChoiceAction(1, [this] { ExitToTitle(); });
    Ember::Modal* modal = homeModal;
    homeModal->SetChoiceAction(2, [modal] { modal->DisplayOff(); });
}

// The host gets the dictionary first and then the scene name, which tells it which room wrote.
void RoomSceneInit::SyncFlagData() {
    if (!gameScene || !egMain || !egMain->GetFlagMain()) return;
    gameScene->SetFlags(egMain->GetFlagMain()->GetFlags());
    gameScene->SyncFlagData(GetScene()->Name());
}

// A null dictionary is ignored, and the room keeps the one it has.
void RoomSceneInit::SyncFlagData2(std::shared_ptr<Ember::FlagDictionary> flags) {
    if (!flags || !egMain || !egMain->GetFlagMain()) return;
    egMain->GetFlagMain()->RewriteFlags(std::move(flags));
}

void RoomSceneInit::EnterScene() {
    FadeIn([this] {
        ShowInitMessage();
        ShowAdNetBanner();
        ShowTipsOnce();
    });
}

// Looks through this room's own scene and returns the first door whose escape has begun, or null.
ExitDoor2Gimmick* RoomSceneInit::BegunEscape() const {
    const Platform::Scene* scene = GetScene();
    if (!scene) return nullptr;
    for (ExitDoor2Gimmick* door : scene->FindComponents<ExitDoor2Gimmick>())
        if (door->EscapeHasBegun()) return door;
    return nullptr;
}

bool RoomSceneInit::HasBegunEscape() const { return BegunEscape() != nullptr; }

// Room 2 was hidden by DoInit and its covers were not set there, so the room is enabled and both
// covers are made opaque before the fade. The door is looked up again when the fade completes
// instead of being held through it.
void RoomSceneInit::EnterEscape() {
    EnableScene();
    if (fadeBlack) fadeBlack->alpha = 1;
    if (loadingBlack) loadingBlack->alpha = 1;
    FadeIn([this] {
        if (ExitDoor2Gimmick* door = BegunEscape()) door->OpenDoor();
    });
}

// No FadeIn runs for this room, so the covers that DoInit made opaque in room 1 are cleared here.
void RoomSceneInit::StayHidden() {
    DisableScene();
    if (fadeBlack) fadeBlack->alpha = 0;
    if (loadingBlack) loadingBlack->alpha = 0;
    if (Ember::BaseAudio* audio = GetAudio()) audio->LocalMute();
}

// loadingBlack goes at once, but fadeBlack still covers the room for 1 second, fades for 1 second
// and is followed by a 0.5 second pause, so whenEntered runs after 2.5 seconds. Without fadeBlack
// an equal interval keeps that timing. The sequence is linked to this object because its callbacks
// use this.
void RoomSceneInit::FadeIn(std::function<void()> whenEntered) {
    Engine* engine = Engine::Get();
    if (!engine) return;
    BlockTouch();
    PlayRoomMusic();
    seq = engine->Tweens().NewSequence();
    seq->AppendCallback([this] {
        if (loadingBlack) loadingBlack->alpha = 0;
    });
    seq->AppendInterval(kEnterCoverTime);
    if (fadeBlack) {
        auto fade = engine->Tweens().Fade(*fadeBlack, 0, kEnterFadeTime);
        fade->SetEase(Platform::Ease::Linear);
        seq->Append(fade);
    } else {
        seq->AppendInterval(kEnterFadeTime);
    }
    seq->AppendInterval(kEnterSettleTime);
    seq->SetLink(*GetObject());
    seq->OnComplete([this, whenEntered = std::move(whenEntered)] {
        AllowTouch();
        whenEntered();
    });
}

void RoomSceneInit::ExitRoom() {
    Engine* engine = Engine::Get();
    BlockTouch();
    // Stored before the animation starts, so that the entering room can pick up the latest flags
    // without waiting for it.
    if (gameScene && egMain && egMain->GetFlagMain()) gameScene->SetFlags(egMain->GetFlagMain()->GetFlags());
    auto finish = [this] {
        if (roomBgm) roomBgm->StopBgm();
        DisableScene();
        AllowTouch();
        // The squeeze ends with the width at 0. The room is hidden by now, so full size can be
        // restored unseen.
        if (mainViewer) mainViewer->localScale = Vec3{1, 1, 1};
    };
    if (!engine || !mainViewer) {
        finish();
        return;
    }
    auto squeeze = engine->Tweens().Scale(*mainViewer, Vec3{0, 1, 1}, kExitSqueezeTime);
    squeeze->SetEase(Platform::Ease::Linear);
    seq = engine->Tweens().NewSequence();
    seq->Append(squeeze).SetLink(*GetObject()).OnComplete(finish);
}

// Takes the host's dictionary, or the room's own when the host has none, and refreshes before the
// room is shown. The widening waits 0.3 seconds; if the other room starts its 0.2 second squeeze
// at the same moment, it has closed 0.1 seconds earlier.
void RoomSceneInit::EnterRoom() {
    Engine* engine = Engine::Get();
    BlockTouch();
    if (egMain) {
        std::shared_ptr<Ember::FlagDictionary> flags = gameScene ? gameScene->GetFlags() : nullptr;
        if (!flags && egMain->GetFlagMain()) flags = egMain->GetFlagMain()->GetFlags();
        egMain->Reflesh(flags);
    }
    if (onRoomLampOn) PlayLampOn();
    EnableScene();
    PlayRoomMusic();
    if (!engine || !mainViewer) {
        if (!onRoomLampOn) AllowTouch();
        return;
    }
    mainViewer->localScale = Vec3{0, 1, 1};
    auto widen = engine->Tweens().Scale(*mainViewer, Vec3{1, 1, 1}, kEnterWidenTime);
    widen->SetEase(Platform::Ease::OutQuint);
    seq = engine->Tweens().NewSequence();
    seq->AppendInterval(kEnterWaitTime).Append(widen).AppendCallback([this] {
        // This runs at 0.8 seconds, while PlayLampOn clears onRoomLampOn at 1.0. During a lamp-on
        // sequence the flag is thus still true here, and touches stay blocked until PlayLampOn
        // allows them. Changing either timing must keep this order.
        if (!onRoomLampOn) AllowTouch();
    });
    seq->SetLink(*GetObject());
}

// The room's theme from its start, once: the hidden room has none playing.
void RoomSceneInit::PlayRoomMusic() {
    if (!roomBgm) return;
    roomBgm->StopBgm();
    roomBgm->PlayBgm();
}

// The back key reads roomIsActive to find the room whose home dialog it opens, so the value
// changes together with the objects shown.
void RoomSceneInit::EnableScene() {
    roomIsActive = true;
    if (escGameRoot) escGameRoot->SetActive(true);
    if (menu) menu->SetActive(true);
}

void RoomSceneInit::DisableScene() {
    roomIsActive = false;
    if (escGameRoot) escGameRoot->SetActive(false);
    if (menu) menu->SetActive(false);
}

// Runs in the room being left. The static onRoomLampOn carries the request over to the other
// room's EnterRoom, which sees it after the switch 0.5 seconds later.
void RoomSceneInit::StartRoomLampOnAnim() {
    Engine* engine = Engine::Get();
    if (!engine) return;
    onRoomLampOn = true;
    BlockTouch();
    GameSceneInit* host = gameScene;
    auto wait = engine->Tweens().NewSequence();
    wait->AppendInterval(kLampSwitchDelay).AppendCallback([host] {
        if (host) host->SwitchRoom();
    });
    wait->SetLink(*GetObject());
}

// Counted from EnterRoom, the lamp comes on at 1.0 second and its message follows at 1.5.
void RoomSceneInit::PlayLampOn() {
    Engine* engine = Engine::Get();
    if (!engine) return;
    lampSeq = engine->Tweens().NewSequence();
    lampSeq->AppendInterval(kLampOnDelay).AppendCallback([this] {
        // Both flags are written before SyncCurrentView, so the view on display is synchronised
        // with the new values.
        firstRoom2LampOnFlag.Write(true);
        room2LampOnFlag.Write(true);
        roomLampOnAudio.Play();
        AllowTouch();
        SyncCurrentView();
        onRoomLampOn = false;
    });
    lampSeq->AppendInterval(kLampMessageDelay).AppendCallback([this] {
        if (egMain && egMain->GetMessageMain()) egMain->GetMessageMain()->UpdateMessage(roomLampOnMessage);
    });
    lampSeq->SetLink(*GetObject());
}

void RoomSceneInit::SyncCurrentView() {
    if (!egMain || !egMain->GetViewMain()) return;
    if (EG::ViewUnit* current = egMain->GetViewMain()->GetCurrentView()) EG::Sync::EGSync(current->GetObject());
}

// The banner belongs to the ads component and not to the room scene, so it is taken down before
// the mover leaves. ExitToTitle does the same on the way back.
void RoomSceneInit::FinishGame() {
    HideAdNetBanner();
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToNext(kEndingScene, nullptr);
}

void RoomSceneInit::ExitToTitle() {
    HideAdNetBanner();
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToBack(kTitleScene, nullptr);
}

void RoomSceneInit::TouchRoomSwitchBtn() {
    if (gameScene) gameScene->SwitchRoom();
}

void RoomSceneInit::ShowInitMessage() {
    if (egMain && egMain->GetMessageMain()) egMain->GetMessageMain()->ShowInitMessage();
}

// A missing key becomes 0, passes the test and is set to 1, so later calls return early. The mark
// is written before the tips open, so it does not depend on how they are closed.
void RoomSceneInit::ShowTipsOnce() {
    Engine* engine = Engine::Get();
    if (!engine) return;
    Platform::Preferences& prefs = engine->Prefs();
    if (!prefs.HasKey(SHOW_TIPS)) prefs.SetInt(SHOW_TIPS, 0);
    if (prefs.GetInt(SHOW_TIPS) != 0) return;
    prefs.SetInt(SHOW_TIPS, 1);
    if (gameTips) gameTips->DisplayOn();
}

void RoomSceneInit::ShowAdNetBanner() { RoomAdverts::ShowBanner(); }
void RoomSceneInit::HideAdNetBanner() { RoomAdverts::HideBanner(); }

void RoomSceneInit::BlockTouch() {
    if (Ember::SceneToucher* toucher = GetSceneToucher()) toucher->DisableTouch();
}

void RoomSceneInit::AllowTouch() {
    if (Ember::SceneToucher* toucher = GetSceneToucher()) toucher->EnableTouch();
}

}  // namespace Quince
