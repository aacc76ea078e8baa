/*
 * Leads from the title's two buttons into a game. A press hands JsonSave the callbacks that enter
 * a slot, then opens the slot screen in the matching mode or, with no save yet, creates the
 * default slot directly. JsonSave calls back with the slot number, and Entry marks that slot as
 * the latest, passes on the choice and runs the completion action.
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
    // Has to come before CreateSlot below, which calls the create action before it returns; set
    // later, the first game would be created but not entered.
    SetEntryActions();
    if (jsonSave->HasSaveData()) {
        jsonSave->SetNewGameMode();
        OnDisplayViewerNewGame.Invoke();
        OpenViewer();
        return;
    }
    // First start: no slot to choose from, the first one is created and entered.
    jsonSave->CreateSlot(jsonSave->GetDefaultSlotNo());
}

void GameEntry::StartLoadGame() {
    if (!jsonSave) {
        Platform::Log::Error("Ember : GameEntry > jsonSave is not set");
        return;
    }
    SetEntryActions();
    jsonSave->SetLoadGameMode();
    OnDisplayViewerLoadGame.Invoke();
    OpenViewer();
}

void GameEntry::SetEntryActions() {
    // Both modes of the screen can continue a slot (new-game mode shows Continue
    // beside New), start one, or start a damaged one over.
    jsonSave->SetCreateCompleteAction([this](int n) { EntryNewGame(n); });
    jsonSave->SetOverwriteCompleteAction([this](int n) { EntryNewGame(n); });
    jsonSave->SetStartOverCompleteAction([this](int n) { EntryNewGame(n); });
    jsonSave->SetLoadCompleteAction([this](int n) { EntryLoadGame(n); });
}

void GameEntry::OpenViewer() {
    if (jsonSaveViewer) {
        jsonSaveViewer->DisplayOn();
    } else {
        Platform::Log::Error("Ember : GameEntry > jsonSaveViewer is not set");
    }
}

void GameEntry::Entry(bool isContinue, int saveNo) {
    // For a new game JsonSave has already deleted the slot's old player data when it calls back,
    // so the mark written here is kept.
    if (jsonSave)
        if (BaseJsonSavePlayerData* data = jsonSave->GetPlayerData()) data->SaveIsLatest(saveNo);
    // Runs before the completion action, so that whatever that action starts finds the choice
    // already set.
    if (GameDefaultsAction) {
        GameDefaultsAction(isContinue, saveNo);
    } else {
        Platform::Log::Error("Ember : GameEntry > no way to set the game entry defaults was handed over");
    }
    Run(EntryCompleteAction);
}

}  // namespace Ember
