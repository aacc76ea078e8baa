#pragma once
// One save slot on the slot screen: its buttons and marks, put in one of the modes of
// SaveSlotMode by the screen's controller (JsonSave), which also hands it the button
// actions.
#include <functional>
#include <string>

#include "app/slots/SaveSlotMode.h"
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

    // Puts the slot in a mode of the table (SaveSlotMode); record is what the modes
    // that show the slot's record show. A slot without copying (useCopy false) keeps
    // its copy button hidden in every mode.
    void SetMode(const SaveSlotMode& mode, const SlotRecordSummary& record = {});

    // "hh:mm" of whole seconds; hours are at least two digits and not limited.
    void ShowPlayTime(int time);
    // Turns the latest mark, when shown, into the now-playing mark.
    void ShowNowPlaying();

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
    void Bind(BaseTouch* button, const char* operation, SlotAction f);
};

}  // namespace Ember
