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

// Ties each content name to a member. The string and the member are separate: renaming the member
// here leaves content untouched, while changing the string changes the name content has to use.
void SaveSlotUI::Describe(Platform::TypeBuilder<SaveSlotUI>& type) {
    // useCopy starts as false in the class, so a slot has to set it to true for its copy button to
    // appear in any mode. The button actions are not fields; they come from code through the
    // Set...Action methods.
    type.Field("slotNo", &SaveSlotUI::slotNo)
        .Field("useCopy", &SaveSlotUI::useCopy)
        .Field("noDataImg", &SaveSlotUI::noDataImg)
        .Field("copyBtn", &SaveSlotUI::copyBtn)
        .Field("deleteBtn", &SaveSlotUI::deleteBtn)
        .Field("loadBtn", &SaveSlotUI::loadBtn)
        .Field("newBtn", &SaveSlotUI::newBtn)
        .Field("pasteBtn", &SaveSlotUI::pasteBtn)
        .Field("copyImg", &SaveSlotUI::copyImg)
        .Field("clearImage", &SaveSlotUI::clearImage)
        .Field("playTime", &SaveSlotUI::playTime, "carries the play time Text")
        .Field("nowPlayingImg", &SaveSlotUI::nowPlayingImg)
        .Field("latestDataImg", &SaveSlotUI::latestDataImg)
        .Field("createBtn", &SaveSlotUI::createBtn)
        .Field("overwriteBtn", &SaveSlotUI::overwriteBtn)
        .Field("damagedImg", &SaveSlotUI::damagedImg);
}

// Fields hold what a scene sets up, while the names under Method are operations offered by name. A
// new mode operation is not reachable by name until it is added here.
void JsonSave::Describe(Platform::TypeBuilder<JsonSave>& type) {
    // pairedSlotOffset is the distance from a slot to its second folder: with 10, slot 3 would
    // pair with folder 13.
    type.Field("initOnAwake", &JsonSave::initOnAwake)
        .Field("pairedSlotOffset", &JsonSave::pairedSlotOffset, "0: a game is one folder")
        .Field("slots", &JsonSave::slots)
        .Field("overwriteConfirmModal", &JsonSave::overwriteConfirmModal)
        .Field("deleteConfirmModal", &JsonSave::deleteConfirmModal)
        .Field("pasteConfirmModal", &JsonSave::pasteConfirmModal)
        .Field("pasteOverwriteConfirmModal", &JsonSave::pasteOverwriteConfirmModal)
        .Field("startOverModal", &JsonSave::startOverModal)
        .Field("deleteCompleteModal", &JsonSave::deleteCompleteModal)
        .Field("pasteCompleteModal", &JsonSave::pasteCompleteModal)
        .Field("OnNewGameMode", &JsonSave::OnNewGameMode)
        .Field("OnLoadGameMode", &JsonSave::OnLoadGameMode)
        .Field("OnPasteMode", &JsonSave::OnPasteMode, "the source slot is GetCopySlot()")
        .Method("SetNewGameMode", &JsonSave::SetNewGameMode)
        .Method("SetLoadGameMode", &JsonSave::SetLoadGameMode)
        .Method("ModeReset", &JsonSave::ModeReset)
        .Method("ShowNowPlaying", &JsonSave::ShowNowPlaying);
}

// jsonSave and jsonSaveViewer are separate fields, so each has to be set on its own. Both start
// operations are registered as methods, which lets them be named from content as well as called
// from code.
void GameEntry::Describe(Platform::TypeBuilder<GameEntry>& type) {
    type.Field("initOnAwake", &GameEntry::initOnAwake)
        .Field("newGameBtn", &GameEntry::newGameBtn)
        .Field("loadGameBtn", &GameEntry::loadGameBtn)
        .Field("jsonSave", &GameEntry::jsonSave)
        .Field("jsonSaveViewer", &GameEntry::jsonSaveViewer)
        .Field("OnDisplayViewerNewGame", &GameEntry::OnDisplayViewerNewGame)
        .Field("OnDisplayViewerLoadGame", &GameEntry::OnDisplayViewerLoadGame)
        .Method("StartNewGame", &GameEntry::StartNewGame)
        .Method("StartLoadGame", &GameEntry::StartLoadGame);
}

// Nothing to set from content: store_ is not registered, so an instance made by the default
// constructor keeps it null and Store() falls back to the engine's files.
void SlotPlayerData::Describe(Platform::TypeBuilder<SlotPlayerData>&) {}

}  // namespace Ember

// These stand outside the namespace, hence the qualified type names. The string is given
// separately from the C++ name, so renaming a class need not change it. The base player data class
// is registered beside the derived one, under its own name.
TWOROOMS_REGISTER_COMPONENT(Ember::SaveSlotUI, "SaveSlotUI")
TWOROOMS_REGISTER_COMPONENT(Ember::JsonSave, "JsonSave")
TWOROOMS_REGISTER_COMPONENT(Ember::GameEntry, "GameEntry")
TWOROOMS_REGISTER_COMPONENT(Ember::BaseJsonSavePlayerData, "BaseJsonSavePlayerData")
TWOROOMS_REGISTER_COMPONENT(Ember::SlotPlayerData, "SlotPlayerData")
