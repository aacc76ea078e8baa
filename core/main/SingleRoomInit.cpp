/*
 * Prepares the save slot and the start mode, then hands over to the room. DoInit settles new game
 * or continue in GameDefaults, localises the scene, initialises the room and at last starts its
 * message line.
 */
#include "core/main/SingleRoomInit.h"

#include "app/localize/BaseLocalizer.h"
#include "app/save/FlagData.h"
#include "app/save/JsonSaveModel.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameDefaults.h"
#include "core/messages/MessageMain.h"
#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace EG {

void SingleRoomInit::Describe(Platform::TypeBuilder<SingleRoomInit>& type) {
    type.About("Starts a scene that is one room on its own (development and test rooms).")
        .Inherit<Ember::BaseSceneInit>()
        .Field("egMain", &SingleRoomInit::egMain, "the room's main object started by this scene")
        .Field("saveSlotNo", &SingleRoomInit::saveSlotNo, "the save slot the room uses")
        .Field("continueSavedGame", &SingleRoomInit::continueSavedGame, "continue from the slot's save when there is one");
}

void SingleRoomInit::DoInit() {
    Ember::JsonSaveModel saves(Platform::Engine::Get()->Files());
    // Asked before CreateSlot, so the answer describes the slot as this start found it.
    const bool saved = saves.HasData<Ember::FlagData>(saveSlotNo);
    if (!saves.HasSlot(saveSlotNo)) saves.CreateSlot(saveSlotNo);
    // Has to precede egMain->Init, since stores such as ViewMain read the slot and the continue
    // mode from GameDefaults while initialising.
    GameDefaults::Set(continueSavedGame && saved, saveSlotNo);
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (!egMain) {
        Platform::Log::Error("SingleRoomInit > EscGameMain がないよ");
        return;
    }
    egMain->Init();
    if (MessageMain* messages = egMain->GetMessageMain()) messages->ShowInitMessage();
}

}  // namespace EG
