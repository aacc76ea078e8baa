/*
 * Runs the save slot screen: widget buttons call into it, it asks through a modal where records
 * could be lost, changes the folders and player data, and reports through the completion actions.
 * The folders on disk decide what a widget shows and whether a question is needed, so they are
 * looked up at each step. Two values are shared between steps: isNewGameMode, which tells where to
 * return after a paste, and copySlot, which SetPasteMode must set before a paste. Changes to a
 * slot's folders also reset its player data, so that a new game does not inherit old values.
 */
#include "app/slots/JsonSave.h"

#include <string>

#include "app/save/BaseJsonSavePlayerData.h"
#include "app/save/JsonSaveModel.h"
#include "app/slots/SaveSlotUI.h"
#include "app/slots/SlotHealth.h"
#include "app/viewer/Modal.h"
#include "app/viewer/Viewer.h"
#include "platform/engine/Engine.h"
#include "platform/files/JournalFileSystem.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

void JsonSave::Awake() {
    if (initOnAwake) Init();
}

// Create and overwrite share CreateSlot, and both paste buttons share ConfirmPaste. Each looks at
// the folder itself, so a widget showing an outdated mode still cannot replace a record without
// the question.
void JsonSave::Init() {
    for (SaveSlotUI* slot : slots) {
        if (!slot) continue;
        slot->SetLoadAction([this](int n) { Load(n); });
        slot->SetCreateAction([this](int n) { CreateSlot(n); });
        slot->SetCopyAction([this](int n) { CopySlot(n); });
        slot->SetDeleteAction([this](int n) { ConfirmDelete(n); });
        slot->SetPasteAction([this](int n) { ConfirmPaste(n); });
        slot->SetOverwritePasteAction([this](int n) { ConfirmPaste(n); });
        slot->SetOverwriteAction([this](int n) { CreateSlot(n); });
    }
    CheckPairedSlots();
}

// Reports a content mistake without stopping. With an offset of 10, slot 1 keeps its second folder
// at 11, so a widget for slot 11 would share that folder and is logged.
void JsonSave::CheckPairedSlots() const {
    if (pairedSlotOffset == 0) return;
    for (SaveSlotUI* a : slots)
        for (SaveSlotUI* b : slots)
            if (a && b && a->slotNo + pairedSlotOffset == b->slotNo)
                Platform::Log::Error("Ember : JsonSave > slot " + std::to_string(b->slotNo) +
                                     " is also the second folder of slot " + std::to_string(a->slotNo));
}

Platform::DataStore& JsonSave::Store() const { return Platform::Engine::Get()->Files(); }

JsonSaveModel JsonSave::Saves() const { return JsonSaveModel(Store()); }

BaseJsonSavePlayerData* JsonSave::GetPlayerData() const { return GetComponent<BaseJsonSavePlayerData>(); }

// Looks up only the widgets' own numbers. A second folder left without its first does not count as
// a save, and CreateSlot removes it when that slot is created.
bool JsonSave::HasSaveData() const {
    bool found = false;
    for (SaveSlotUI* slot : slots)
        if (slot && Saves().HasSlot(slot->slotNo)) found = true;
    return found;
}

// Also logs and falls back to 1 when the first entry is null, even if later widgets are set.
int JsonSave::GetDefaultSlotNo() const {
    if (slots.empty() || !slots.front()) {
        Platform::Log::Error("Ember : JsonSave > no slot widgets; slot 1 is used");
        return 1;
    }
    return slots.front()->slotNo;
}

SaveSlotUI* JsonSave::GetSlotUI(int slotNo) const {
    for (SaveSlotUI* slot : slots)
        if (slot && slot->slotNo == slotNo) return slot;
    return nullptr;
}

int JsonSave::GetPlayTime(int slotNo) const {
    BaseJsonSavePlayerData* data = GetPlayerData();
    return data ? data->GetPlayTime(slotNo) : 0;
}
bool JsonSave::GetIsCleard(int slotNo) const {
    BaseJsonSavePlayerData* data = GetPlayerData();
    return data && data->GetIsCleared(slotNo);
}
bool JsonSave::GetIsLatest(int slotNo) const {
    BaseJsonSavePlayerData* data = GetPlayerData();
    return data && data->GetIsLatest(slotNo);
}

bool JsonSave::IsDamaged(int slotNo) const {
    return SlotHealth::Inspect(Store(), slotNo, pairedSlotOffset).NeedsStartOver();
}

void JsonSave::ShowNowPlaying() {
    for (SaveSlotUI* slot : slots)
        if (slot) slot->ShowNowPlaying();
}

SlotRecordSummary JsonSave::RecordOf(int slotNo) const {
    return {GetPlayTime(slotNo), GetIsCleard(slotNo), GetIsLatest(slotNo), IsDamaged(slotNo)};
}

// The record is read only when the folder exists; the empty mode is set without one.
void JsonSave::ShowSlot(SaveSlotUI& slot, const SaveSlotMode& withRecord, const SaveSlotMode& empty) const {
    const int n = slot.slotNo;
    if (Saves().HasSlot(n))
        slot.SetMode(withRecord, RecordOf(n));
    else
        slot.SetMode(empty);
}

void JsonSave::SetNewGameMode() {
    isNewGameMode = true;
    OnNewGameMode.Invoke();
    for (SaveSlotUI* slot : slots)
        if (slot) ShowSlot(*slot, SaveSlotMode::Overwrite, SaveSlotMode::Create);
}

void JsonSave::SetLoadGameMode() {
    isNewGameMode = false;
    OnLoadGameMode.Invoke();
    for (SaveSlotUI* slot : slots)
        if (slot) ShowSlot(*slot, SaveSlotMode::Load, SaveSlotMode::NoData);
}

// Leaves isNewGameMode alone, which is how ModeReset knows the screen to go back to.
void JsonSave::SetPasteMode(int source) {
    copySlot = source;
    OnPasteMode.Invoke();
    for (SaveSlotUI* slot : slots) {
        if (!slot) continue;
        // Tested before ShowSlot, because the source has a folder and would otherwise be offered
        // as a target to overwrite.
        if (slot->slotNo == copySlot)
            slot->SetMode(SaveSlotMode::CopySource, RecordOf(copySlot));
        else
            ShowSlot(*slot, SaveSlotMode::OverwritePaste, SaveSlotMode::Paste);
    }
}

// Goes through the full mode change, so the mode's event fires again and each widget is set from
// the folders as they are now.
void JsonSave::ModeReset() {
    if (isNewGameMode) {
        SetNewGameMode();
    } else {
        SetLoadGameMode();
    }
}

void JsonSave::ShowOverwrite(int slotNo) {
    if (SaveSlotUI* slot = GetSlotUI(slotNo)) slot->SetMode(SaveSlotMode::Overwrite, RecordOf(slotNo));
}

// With an offset of 10, deleting slot 2 removes folder 2 and, if it exists, folder 12. An offset
// of 0 would name the same folder twice, hence the test.
void JsonSave::DeleteGameFolders(int slotNo) {
    Saves().DeleteSlot(slotNo);
    if (pairedSlotOffset != 0 && Saves().HasSlot(slotNo + pairedSlotOffset))
        Saves().DeleteSlot(slotNo + pairedSlotOffset);
}

void JsonSave::CopyGameFolders(int from, int to) {
    Saves().CopySlot(from, to);
    if (pairedSlotOffset == 0) return;
    // The target's second folder must not keep an earlier game's records.
    if (Saves().HasSlot(from + pairedSlotOffset)) {
        // With an offset of 10, pasting slot 1 onto 3 copies 1 to 3 and 11 to 13. If 11 does not
        // exist but 13 does, 13 is deleted below.
        Saves().CopySlot(from + pairedSlotOffset, to + pairedSlotOffset);
    } else if (Saves().HasSlot(to + pairedSlotOffset)) {
        Saves().DeleteSlot(to + pairedSlotOffset);
    }
}

void JsonSave::CreateSlot(int slotNo) {
    if (Saves().HasSlot(slotNo)) {
        if (!overwriteConfirmModal) {
            Platform::Log::Error("Ember : JsonSave > overwriteConfirmModal is not set");
            return;
        }
        Modal* modal = overwriteConfirmModal;
        // Set anew at each opening because the action captures slotNo; one left from an earlier
        // question would act on that earlier slot. Choice 1 confirms and choice 2 only closes, as
        // in the other questions here.
        modal->SetChoiceAction(1, [this, modal, slotNo] {
            OverwriteSlot(slotNo);
            modal->DisplayOff();
        });
        modal->SetChoiceAction(2, [modal] { modal->DisplayOff(); });
        modal->DisplayOn();
        return;
    }
    // Both folders and the player data change together, or not at all.
    Platform::WriteUnit unit(Store().Journal());
    // A second folder left behind without its first belongs to no game any more.
    if (pairedSlotOffset != 0 && Saves().HasSlot(slotNo + pairedSlotOffset))
        Saves().DeleteSlot(slotNo + pairedSlotOffset);
    Saves().CreateSlot(slotNo);
    // Must precede the completion action: GameEntry marks the slot as the latest in there, and
    // deleting afterwards would undo it.
    if (BaseJsonSavePlayerData* data = GetPlayerData()) data->DeleteData(slotNo);
    if (CreateCompleteAction) CreateCompleteAction(slotNo);
    // Comes after the action so that the widget shows marks the action has just written.
    ShowOverwrite(slotNo);
}

void JsonSave::OverwriteSlot(int slotNo) {
    // Stays open until the method returns, so deleting, recreating and the completion action all
    // fall within one unit.
    Platform::WriteUnit unit(Store().Journal());
    DeleteGameFolders(slotNo);
    if (BaseJsonSavePlayerData* data = GetPlayerData()) data->DeleteData(slotNo);
    // Makes the first folder only; the second, if there was one, stays deleted.
    Saves().CreateSlot(slotNo);
    if (OverwriteCompleteAction) OverwriteCompleteAction(slotNo);
    ShowOverwrite(slotNo);
}

// Checks for damage before the action, so a damaged slot does not reach the load callback.
void JsonSave::Load(int slotNo) {
    if (IsDamaged(slotNo)) {
        ConfirmStartOver(slotNo);
        return;
    }
    if (LoadCompleteAction) LoadCompleteAction(slotNo);
}

void JsonSave::ConfirmStartOver(int slotNo) {
    Platform::Log::Warning("Ember : JsonSave > slot " + std::to_string(slotNo) +
                           " cannot be continued; nothing is written unless the player starts it over");
    if (!startOverModal) {
        Platform::Log::Error("Ember : JsonSave > startOverModal is not set");
        return;
    }
    Modal* modal = startOverModal;
    modal->SetChoiceAction(1, [this, modal, slotNo] {
        modal->DisplayOff();
        StartOver(slotNo);
    });
    modal->SetChoiceAction(2, [modal] { modal->DisplayOff(); });
    modal->DisplayOn();
}

// Unlike OverwriteSlot this deletes no folder; only the player data is cleared at once.
void JsonSave::StartOver(int slotNo) {
    // The folders stay: the new game's first saves replace every record, keeping each
    // damaged file aside (as "<name>.json.damaged") where it can still be repaired.
    if (BaseJsonSavePlayerData* data = GetPlayerData()) data->DeleteData(slotNo);
    Saves().CreateSlot(slotNo);
    if (StartOverCompleteAction) StartOverCompleteAction(slotNo);
}

void JsonSave::ConfirmDelete(int slotNo) {
    if (!deleteConfirmModal) {
        Platform::Log::Error("Ember : JsonSave > deleteConfirmModal is not set");
        return;
    }
    Modal* modal = deleteConfirmModal;
    modal->SetChoiceAction(1, [this, modal, slotNo] {
        DeleteSlot(slotNo);
        modal->DisplayOff();
        if (deleteCompleteModal) deleteCompleteModal->DisplayOn();
    });
    modal->SetChoiceAction(2, [modal] { modal->DisplayOff(); });
    modal->DisplayOn();
}

void JsonSave::DeleteSlot(int slotNo) {
    Platform::WriteUnit unit(Store().Journal());
    DeleteGameFolders(slotNo);
    if (BaseJsonSavePlayerData* data = GetPlayerData()) data->DeleteData(slotNo);
    if (DeleteCompleteAction) DeleteCompleteAction(slotNo);
    // Just this widget changes, to the empty mode of the screen it is on; the others keep theirs.
    if (SaveSlotUI* slot = GetSlotUI(slotNo)) slot->SetMode(isNewGameMode ? SaveSlotMode::Create : SaveSlotMode::NoData);
}

void JsonSave::CopySlot(int slotNo) { SetPasteMode(slotNo); }

void JsonSave::PasteSlot(int slotNo) {
    // Pasting a slot onto itself would delete its player data below before the play time and
    // cleared mark are read from it.
    if (slotNo == copySlot) {
        Platform::Log::Warning("Ember : JsonSave > slot " + std::to_string(slotNo) + " is the copy source");
        return;
    }
    Platform::WriteUnit unit(Store().Journal());
    CopyGameFolders(copySlot, slotNo);
    if (BaseJsonSavePlayerData* data = GetPlayerData()) {
        data->DeleteData(slotNo);
        // The cleared mark and play time go with the copy, while the latest mark is not carried
        // over.
        data->SaveIsCleared(slotNo, data->GetIsCleared(copySlot));
        data->SavePlayTime(slotNo, data->GetPlayTime(copySlot));
    }
}

void JsonSave::ConfirmPaste(int slotNo) {
    // Taken before the paste, since afterwards the target has a folder in either case. It picks
    // the question here and the completion action later.
    const bool targetExists = Saves().HasSlot(slotNo);
    Modal* modal = targetExists ? pasteOverwriteConfirmModal : pasteConfirmModal;
    if (!modal) {
        Platform::Log::Error(std::string("Ember : JsonSave > ") +
                             (targetExists ? "pasteOverwriteConfirmModal" : "pasteConfirmModal") + " is not set");
        return;
    }
    modal->SetChoiceAction(1, [this, modal, slotNo, targetExists] {
        // Kept in a local because ModeReset fires content events before the action receives the
        // number, and a handler could choose another source.
        const int source = copySlot;
        PasteSlot(slotNo);
        modal->DisplayOff();
        if (pasteCompleteModal) pasteCompleteModal->DisplayOn();
        // Needs the paste done first, so that the target's new folder is found and shown with its
        // record.
        ModeReset();
        const PasteAction& done = targetExists ? PasteOverwriteCompleteAction : PasteCompleteAction;
        if (done) done(source, slotNo);
    });
    modal->SetChoiceAction(2, [modal] { modal->DisplayOff(); });
    modal->DisplayOn();
}

}  // namespace Ember
