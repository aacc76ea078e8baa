/*
 * Turns the two title buttons into a choice of save slot and passes that choice on. Each start
 * method puts JsonSave in its mode, gives it the action to run for the chosen slot and then opens
 * the viewer. That action comes back through EntryNewGame or EntryLoadGame into Entry.
 */
#include "app/slots/GameEntry.h"

#include "app/save/BaseJsonSavePlayerData.h"
#include "app/slots/JsonSave.h"
#include "app/viewer/Viewer.h"
#include "platform/log/Log.h"

namespace Ember {

void GameEntry::Awake() {
    if (initOnAwake) Init();
}

void GameEntry::Init() {
    newGameBtn.SetTriggerAction(BoundAction::Of(this, &GameEntry::StartNewGame));
    loadGameBtn.SetTriggerAction(BoundAction::Of(this, &GameEntry::StartLoadGame));
}

void GameEntry::StartNewGame() {
    if (!jsonSave) {
        Platform::Log::Error("Ember : GameEntry > jsonSave is not set");
        return;
    }
    if (jsonSave->HasSaveData()) {
        jsonSave->SetNewGameMode();
        // Both actions are needed because the player may pick an empty slot, which is created, or
        // a filled one, which is overwritten.
        jsonSave->SetCreateCompleteAction([this](int n) { EntryNewGame(n); });
        jsonSave->SetOverwriteCompleteAction([this](int n) { EntryNewGame(n); });
        OnDisplayViewerNewGame.Invoke();
        OpenViewer();
        return;
    }
    // First start: no slot to choose from, the first one is created and entered.
    jsonSave->SetCreateCompleteAction([this](int n) { EntryNewGame(n); });
    // HasSaveData has just found every slot widget empty, so creating the first widget's slot asks
    // for no overwrite confirmation.
    jsonSave->CreateSlot(jsonSave->GetDefaultSlotNo());
}

void GameEntry::StartLoadGame() {
    if (!jsonSave) {
        Platform::Log::Error("Ember : GameEntry > jsonSave is not set");
        return;
    }
    jsonSave->SetLoadGameMode();
    jsonSave->SetLoadCompleteAction([this](int n) { EntryLoadGame(n); });
    OnDisplayViewerLoadGame.Invoke();
    OpenViewer();
}

void GameEntry::OpenViewer() {
    if (jsonSaveViewer) {
        jsonSaveViewer->DisplayOn();
    } else {
        Platform::Log::Error("Ember : GameEntry > jsonSaveViewer is not set");
    }
}

void GameEntry::Entry(bool isContinue, int saveNo) {
    if (jsonSave)
        if (BaseJsonSavePlayerData* data = jsonSave->GetPlayerData()) data->SaveIsLatest(saveNo);
    // The defaults are set before EntryCompleteAction runs, so that action can already rely on
    // them.
    if (GameDefaultsAction) {
        GameDefaultsAction(isContinue, saveNo);
    } else {
        Platform::Log::Error("Ember : GameEntry > no way to set the game entry defaults was handed over");
    }
    Run(EntryCompleteAction);
}

}  // namespace Ember
