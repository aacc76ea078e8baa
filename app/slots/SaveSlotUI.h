#pragma once
// One save slot on the slot screen: its buttons and marks, put in one of seven modes
// by the screen's controller (JsonSave), which also hands it the button actions.
#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class BaseTouch;

// Every element may be absent; an absent element is skipped. Actions receive the
// slot number as it is when the button is clicked.
class SaveSlotUI : public Platform::Component {
public:
    using SlotAction = std::function<void(int slotNo)>;

    static void Describe(Platform::TypeBuilder<SaveSlotUI>& type);

    void SetLoadAction(SlotAction f);       // loadBtn
    void SetCreateAction(SlotAction f);     // newBtn and createBtn
    void SetCopyAction(SlotAction f);       // copyBtn
    void SetDeleteAction(SlotAction f);     // deleteBtn
    void SetOverwriteAction(SlotAction f);  // overwriteBtn
    // Both bind pasteBtn; the button carries one paste binding, the later call wins.
    void SetPasteAction(SlotAction f);
    void SetOverwritePasteAction(SlotAction f);

    // The seven modes.
    void SetCreateMode();
    void SetNoDataMode();
    void SetOverwriteMode(int playTime, bool isCleared, bool isLatest);
    void SetLoadMode(int playTime, bool isCleared, bool isLatest);
    void SetCopyMode(int playTime, bool isCleared, bool isLatest);  // the copy source
    void SetPasteMode();                                            // an empty paste target
    void SetOverwritePasteMode(int playTime, bool isCleared, bool isLatest);

    // "hh:mm" of whole seconds; hours are at least two digits and not limited.
    void ShowPlayTime(int time);
    void ShowClear(bool isCleared);
    // Turns the latest mark, when shown, into the now-playing mark.
    void ShowNowPlaying();
    // The mark of a slot with a record file that does not read; the modes without
    // data hide it.
    void ShowDamaged(bool isDamaged);

    void SetSlotNo(int value) { slotNo = value; }
    int GetSlotNo() const { return slotNo; }

    static std::string PlayTimeText(int time);

    // Content fields.
    int slotNo = 0;
    bool useCopy = false;
    Platform::SceneObject* noDataImg = nullptr;
    BaseTouch* copyBtn = nullptr;
    BaseTouch* deleteBtn = nullptr;
    BaseTouch* loadBtn = nullptr;
    BaseTouch* newBtn = nullptr;
    BaseTouch* pasteBtn = nullptr;
    Platform::SceneObject* copyImg = nullptr;
    Platform::SceneObject* clearImage = nullptr;
    Platform::SceneObject* playTime = nullptr;  // carries the play time Text
    Platform::SceneObject* nowPlayingImg = nullptr;
    Platform::SceneObject* latestDataImg = nullptr;
    BaseTouch* createBtn = nullptr;
    BaseTouch* overwriteBtn = nullptr;
    Platform::SceneObject* damagedImg = nullptr;

private:
    // Which of the slot's controls a mode shows, in the order of the mode table.
    struct ModeControls {
        bool create, load, overwrite, newGame, copy, remove, copySource, paste;
    };
    void Bind(BaseTouch* button, const char* operation, SlotAction f);
    void ShowControls(const ModeControls& on);
    // The shared tail of the overwrite, load, copy and overwrite-paste modes.
    void ShowSlotData(int playTime, bool isCleared, bool isLatest);
    void FinishMode();
};

}  // namespace Ember
