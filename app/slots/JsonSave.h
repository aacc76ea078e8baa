#pragma once
// The save slot screen's controller: puts every slot widget in the mode of the
// screen (new game, load game, paste), asks for confirmation through modals and
// creates, overwrites, deletes and copies slots. The title's game entry drives it.
#include <functional>
#include <vector>

#include "app/slots/SaveSlotMode.h"
#include "platform/content/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class DataStore;
template <class T> class TypeBuilder;
}

namespace Ember {

class BaseJsonSavePlayerData;
class JsonSaveModel;
class Modal;
class SaveSlotUI;
class Viewer;

// A game may keep its records in a second folder, slotNo + pairedSlotOffset (the
// second room of the two-room game). Overwrite, delete and paste then act on both
// folders, so that a slot on the screen always stands for a whole game; the widgets'
// own slots must stay clear of each other's second folders.
class JsonSave : public Platform::Component {
public:
    using SlotAction = std::function<void(int slotNo)>;
    using PasteAction = std::function<void(int copySlot, int pasteSlot)>;

    static void Describe(Platform::TypeBuilder<JsonSave>& type);

    void Awake() override;
    // Binds every widget's buttons to the screen's operations.
    void Init();

    // True when the folder of any widget's slot exists.
    bool HasSaveData() const;
    void SetNewGameMode();
    void SetLoadGameMode();
    void SetPasteMode(int copySlot);
    // Back to the current new-game or load-game mode.
    void ModeReset();
    // The first widget's slot; 1 without widgets.
    int GetDefaultSlotNo() const;

    // Opens the overwrite question for an existing slot; creates an empty one at once.
    void CreateSlot(int slotNo);
    void OverwriteSlot(int slotNo);
    // Continues the slot; a slot that cannot be continued without losing progress
    // asks whether to start it over instead, and nothing is written before that.
    void Load(int slotNo);
    void ConfirmStartOver(int slotNo);
    // Enters a new game in the slot (the start-over action); its saves replace the records.
    void StartOver(int slotNo);
    void DeleteSlot(int slotNo);
    void ConfirmDelete(int slotNo);
    // Marks the slot as the copy source and shows the paste targets.
    void CopySlot(int slotNo);
    void PasteSlot(int slotNo);
    void ConfirmPaste(int slotNo);

    SaveSlotUI* GetSlotUI(int slotNo) const;
    int GetPlayTime(int slotNo) const;
    bool GetIsCleard(int slotNo) const;
    bool GetIsLatest(int slotNo) const;
    // True when continuing the slot's game (with its second folder) would lose
    // progress (SlotHealth).
    bool IsDamaged(int slotNo) const;
    void ShowNowPlaying();
    // The player-data component beside this one; null when there is none.
    BaseJsonSavePlayerData* GetPlayerData() const;
    // True when no player-data component sits beside this one.
    bool UnattachPlayerData() const { return GetPlayerData() == nullptr; }

    void SetLoadCompleteAction(SlotAction f) { LoadCompleteAction = std::move(f); }
    void SetCreateCompleteAction(SlotAction f) { CreateCompleteAction = std::move(f); }
    void SetDeleteCompleteAction(SlotAction f) { DeleteCompleteAction = std::move(f); }
    void SetOverwriteCompleteAction(SlotAction f) { OverwriteCompleteAction = std::move(f); }
    void SetPasteCompleteAction(PasteAction f) { PasteCompleteAction = std::move(f); }
    void SetPasteOverwriteCompleteAction(PasteAction f) { PasteOverwriteCompleteAction = std::move(f); }
    void SetStartOverCompleteAction(SlotAction f) { StartOverCompleteAction = std::move(f); }

    bool IsNewGameMode() const { return isNewGameMode; }
    int GetCopySlot() const { return copySlot; }

    // Content fields.
    bool initOnAwake = false;
    int pairedSlotOffset = 0;  // 0: a game is one folder
    std::vector<SaveSlotUI*> slots;
    Modal* overwriteConfirmModal = nullptr;
    Modal* deleteConfirmModal = nullptr;
    Modal* pasteConfirmModal = nullptr;
    Modal* pasteOverwriteConfirmModal = nullptr;
    Modal* startOverModal = nullptr;  // asks whether to start a damaged slot over
    Viewer* deleteCompleteModal = nullptr;
    Viewer* pasteCompleteModal = nullptr;
    Platform::Event OnNewGameMode;
    Platform::Event OnLoadGameMode;
    Platform::Event OnPasteMode;  // the source slot is GetCopySlot()

private:
    // The save folder of the engine the screen runs in.
    Platform::DataStore& Store() const;
    JsonSaveModel Saves() const;
    void ShowOverwrite(int slotNo);
    SlotRecordSummary RecordOf(int slotNo) const;
    // The slot in withRecord when its folder exists, else in empty.
    void ShowSlot(SaveSlotUI& slot, const SaveSlotMode& withRecord, const SaveSlotMode& empty) const;
    // Folder operations on the slot and, when the game has one, its second folder.
    void DeleteGameFolders(int slotNo);
    void CopyGameFolders(int from, int to);
    void CheckPairedSlots() const;

    bool isNewGameMode = true;
    int copySlot = 0;
    SlotAction CreateCompleteAction, DeleteCompleteAction, OverwriteCompleteAction, LoadCompleteAction,
        StartOverCompleteAction;
    PasteAction PasteCompleteAction, PasteOverwriteCompleteAction;
};

}  // namespace Ember
