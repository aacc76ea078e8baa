// Content registration of the save slot screen, the title's game entry and the
// slots' player data.
#include "app/slots/GameEntry.h"
#include "app/slots/JsonSave.h"
#include "app/slots/SaveSlotUI.h"
#include "app/slots/SlotPlayerData.h"
#include "app/touch/BaseTouch.h"
#include "app/viewer/Modal.h"
#include "app/viewer/Viewer.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {

void SaveSlotUI::Describe(Platform::TypeBuilder<SaveSlotUI>& type) {
    type.About("One save slot on the slot screen: its buttons and marks; every element may be absent.")
        .Field("slotNo", &SaveSlotUI::slotNo, "the slot's number")
        .Field("useCopy", &SaveSlotUI::useCopy, "the slot offers copy and paste")
        .Field("noDataImg", &SaveSlotUI::noDataImg, "shown while the slot holds no save")
        .Field("copyBtn", &SaveSlotUI::copyBtn, "copies the slot's save")
        .Field("deleteBtn", &SaveSlotUI::deleteBtn, "deletes the slot's save")
        .Field("loadBtn", &SaveSlotUI::loadBtn, "continues from the slot's save")
        .Field("newBtn", &SaveSlotUI::newBtn, "starts a new game in the empty slot")
        .Field("pasteBtn", &SaveSlotUI::pasteBtn, "pastes the copied save into the slot")
        .Field("copyImg", &SaveSlotUI::copyImg, "shown on the slot whose save is copied")
        .Field("clearImage", &SaveSlotUI::clearImage, "shown when the slot's game has been cleared")
        .Field("playTime", &SaveSlotUI::playTime, "carries the play time Text")
        .Field("nowPlayingImg", &SaveSlotUI::nowPlayingImg, "shown on the slot of the game being played")
        .Field("latestDataImg", &SaveSlotUI::latestDataImg, "shown on the slot saved last")
        .Field("createBtn", &SaveSlotUI::createBtn, "starts a new game in the slot")
        .Field("overwriteBtn", &SaveSlotUI::overwriteBtn, "starts a new game over the slot's save")
        .Field("damagedImg", &SaveSlotUI::damagedImg, "shown when the slot's save cannot be read");
}

void JsonSave::Describe(Platform::TypeBuilder<JsonSave>& type) {
    type.About("The save slot screen: the slots, with their new game, continue, copy, paste and delete.")
        .Field("initOnAwake", &JsonSave::initOnAwake, "start when the scene starts")
        .Field("pairedSlotOffset", &JsonSave::pairedSlotOffset, "0: a game is one folder")
        .Field("slots", &JsonSave::slots, "the save slots of the slot screen")
        .Field("overwriteConfirmModal", &JsonSave::overwriteConfirmModal, "asks before a new game overwrites a save")
        .Field("deleteConfirmModal", &JsonSave::deleteConfirmModal, "asks before a save is deleted")
        .Field("pasteConfirmModal", &JsonSave::pasteConfirmModal, "asks before a copied save is pasted")
        .Field("pasteOverwriteConfirmModal", &JsonSave::pasteOverwriteConfirmModal, "asks before a paste overwrites a save")
        .Field("startOverModal", &JsonSave::startOverModal, "asks whether to start a damaged slot over")
        .Field("deleteCompleteModal", &JsonSave::deleteCompleteModal, "says that the save is deleted")
        .Field("pasteCompleteModal", &JsonSave::pasteCompleteModal, "says that the save is pasted")
        .Field("OnNewGameMode", &JsonSave::OnNewGameMode, "called when the slot screen opens to start a new game")
        .Field("OnLoadGameMode", &JsonSave::OnLoadGameMode, "called when the slot screen opens to continue a game")
        .Field("OnPasteMode", &JsonSave::OnPasteMode, "the source slot is GetCopySlot()")
        .Method("SetNewGameMode", &JsonSave::SetNewGameMode)
        .Method("SetLoadGameMode", &JsonSave::SetLoadGameMode)
        .Method("ModeReset", &JsonSave::ModeReset)
        .Method("ShowNowPlaying", &JsonSave::ShowNowPlaying);
}

void GameEntry::Describe(Platform::TypeBuilder<GameEntry>& type) {
    type.About("The title's new game and continue buttons, which open the save slot screen.")
        .Field("initOnAwake", &GameEntry::initOnAwake, "start when the scene starts")
        .Field("newGameBtn", &GameEntry::newGameBtn, "the new game button")
        .Field("loadGameBtn", &GameEntry::loadGameBtn, "the continue button")
        .Field("jsonSave", &GameEntry::jsonSave, "the save slot screen's controller")
        .Field("jsonSaveViewer", &GameEntry::jsonSaveViewer, "the window of the save slot screen")
        .Field("OnDisplayViewerNewGame", &GameEntry::OnDisplayViewerNewGame, "called when the slot screen opens for a new game")
        .Field("OnDisplayViewerLoadGame", &GameEntry::OnDisplayViewerLoadGame, "called when the slot screen opens to continue")
        .Method("StartNewGame", &GameEntry::StartNewGame)
        .Method("StartLoadGame", &GameEntry::StartLoadGame);
}

void SlotPlayerData::Describe(Platform::TypeBuilder<SlotPlayerData>& type) { type.About("The player data of a save slot (play time, cleared), read from and written to its file."); }

}  // namespace Ember
