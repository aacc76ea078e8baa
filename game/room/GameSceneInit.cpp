/*
 * Loads two room scenes one after the other, holds both just short of activation, and releases
 * them once the second is ready. Each load is a routine stepped by the engine that calls the next
 * stage when it is done. The rooms then report back through ActivateScene1 and ActivateScene2, and
 * EnterScene chooses the room to begin in. Later switches leave one room before entering the
 * other. Rooms are looked up afresh for each operation, so no pointer to them is kept.
 */
#include "game/room/GameSceneInit.h"

#include "app/audio/BaseAudio.h"
#include "app/localize/BaseLocalizer.h"
#include "app/scene/BaseSceneLoaderUI.h"
#include "app/scene/MonoEx.h"
#include "game/debug/DebugContinue.h"
#include "game/room/RoomSceneInit.h"
#include "game/room/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Quince {

using Platform::Engine;

void GameSceneInit::Awake() {
    // Attached before the rooms load, so their hint screens find it from their start.
    unlockedHints.Attach(*GetObject());
    BaseSceneInit::Awake();
}

// isActive is set before any load starts, so rooms that ask during their own start already find
// the host.
void GameSceneInit::DoInit() {
    isActive = true;
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    // A lamp-on sequence cut short by leaving the game must not go on in the next visit.
    RoomSceneInit::onRoomLampOn = false;
    if (loadingWindow) loadingWindow->SetActive(true);
    LoadRoomScene1();
}

void GameSceneInit::LoadRoomScene1() {
    LoadRoomScene(kRoom1Scene, loaderUI1, asyncOpr1, &GameSceneInit::LoadRoomScene2);
}

void GameSceneInit::LoadRoomScene2() {
    LoadRoomScene(kRoom2Scene, loaderUI2, asyncOpr2, &GameSceneInit::ActivateScenes);
}

// The routine keeps a reference to handle, so the caller must pass something that outlives it;
// both callers pass a member of this object.
void GameSceneInit::LoadRoomScene(const char* sceneName, Ember::BaseSceneLoaderUI* loaderUI,
                                  std::shared_ptr<Platform::AsyncLoad>& handle, void (GameSceneInit::*next)()) {
    Engine* engine = Engine::Get();
    if (!engine) return;
    enum class Stage { FirstFrame, Start, Loading, LastFrame };
    // The stage is shared through a pointer so that it persists between calls and copies of the
    // lambda see the same step.
    auto stage = std::make_shared<Stage>(Stage::FirstFrame);
    std::string name = sceneName;
    engine->GetRoutines().Start(
        [this, stage, name, loaderUI, &handle, next]() {
            switch (*stage) {
                case Stage::FirstFrame:
                    *stage = Stage::Start;
                    return true;
                case Stage::Start:
                    handle = Engine::Get()->Scenes().LoadSceneAsync(name, /*additive=*/true, /*allowActivation=*/false);
                    *stage = Stage::Loading;
                    [[fallthrough]];
                case Stage::Loading:
                    // A failed load ends the chain before next is called, so ActivateScenes is not
                    // reached.
                    if (handle->failed) {
                        Platform::Log::Error("GameSceneInit > " + name + " が読み込めないよ");
                        return false;
                    }
                    if (loaderUI) loaderUI->UpdateProgress(handle->progress);
                    // Activation is held back, so 0.9 counts as loaded: 0.85 waits for another
                    // call, while 0.9 fills the bar and moves on.
                    if (handle->progress < 0.9f) return true;
                    if (loaderUI) loaderUI->UpdateProgress(1);
                    (this->*next)();
                    *stage = Stage::LastFrame;
                    return true;
                case Stage::LastFrame:
                    return false;
            }
            return false;
        },
        GetObject());
}

// Releasing in load order lets room 1 initialise before room 2.
void GameSceneInit::ActivateScenes() {
    if (asyncOpr1) asyncOpr1->allowActivation = true;
    if (asyncOpr2) asyncOpr2->allowActivation = true;
    if (mainCamera) mainCamera->SetBackgroundColor({0, 0, 0, 1});
}

void GameSceneInit::EnterScene() {
    RoomSceneInit* room1 = FindRoom(true);
    if (loadingWindow) loadingWindow->SetActive(false);
    if (!room1) {
        Platform::Log::Error("GameSceneInit > Room1Scene の RoomSceneInit がないよ");
        return;
    }
    RoomSceneInit* room2 = FindRoom(false);
    // An escape already begun resumes in room 2, and room 1 is told to stay hidden first. Without
    // room 2, play starts in room 1.
    if (room2 && room2->HasBegunEscape()) {
        room1->StayHidden();
        room2->EnterEscape();
        return;
    }
    room1->EnterScene();
}

// The rooms may report in either order: the first report only sets its flag, and the second finds
// both set.
void GameSceneInit::ActivateScene1() {
    activateScene1 = true;
    if (activateScene2) DebugContinue();
}

void GameSceneInit::ActivateScene2() {
    activateScene2 = true;
    if (activateScene1) DebugContinue();
}

void GameSceneInit::DebugContinue() {
    if (!debugContinue) return;
    // The preset is applied before the sync, so the rooms receive its result.
    debugContinue->ContinueGame();
    debugContinue->Sync();
}

void GameSceneInit::SwitchRoom() {
    for (RoomSceneInit* room : Rooms()) {
        if (room->RoomIsActive()) continue;
        ActivateRoom(room->IsRoom1Scene());
        // Stopping here matters: the switch leaves the other room inactive, and continuing the
        // loop could switch straight back.
        return;
    }
}

void GameSceneInit::ActivateRoom1() { ActivateRoom(true); }
void GameSceneInit::ActivateRoom2() { ActivateRoom(false); }

void GameSceneInit::ActivateRoom(bool room1) {
    RoomSceneInit* entering = FindRoom(room1);
    RoomSceneInit* leaving = FindRoom(!room1);
    // Both rooms are checked before anything changes, so a missing one leaves sound and visibility
    // as they were.
    if (!entering || !leaving) {
        Platform::Log::Error("GameSceneInit > 部屋が二つそろってないよ");
        return;
    }
    if (Ember::BaseAudio* audio = leaving->GetAudio()) audio->LocalMute();
    leaving->ExitRoom();
    if (Ember::BaseAudio* audio = entering->GetAudio()) audio->LocalUnMute();
    entering->EnterRoom();
}

void GameSceneInit::SyncFlagData(const std::string& fromRoom) {
    if (!flags) return;
    for (RoomSceneInit* room : Rooms()) {
        // With fromRoom "Room1Scene" only room 2 receives the flags; a name that is neither scene
        // reaches no room.
        const bool other = room->IsRoom1Scene() ? fromRoom == kRoom2Scene : fromRoom == kRoom1Scene;
        if (other) room->SyncFlagData2(flags);
    }
}

std::vector<RoomSceneInit*> GameSceneInit::Rooms() { return Ember::MonoEx<RoomSceneInit>::FindAll(); }

RoomSceneInit* GameSceneInit::FindRoom(bool room1) {
    for (RoomSceneInit* room : Rooms())
        if (room->IsRoom1Scene() == room1) return room;
    return nullptr;
}

}  // namespace Quince
