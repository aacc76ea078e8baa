/*
 * Switches the slot's buttons and marks on and off so that the widget shows one mode at a time.
 * Each mode sets the eight controls through ShowControls, then its marks, and ends in FinishMode.
 * No mode is remembered: the state lives in the active flags of the scene objects, so whatever a
 * mode does not touch stays as the one before left it. Clicks go the other way, from a button
 * through Bind to the controller's action.
 */
#include "app/slots/SaveSlotUI.h"

#include <cstdio>

#include "app/touch/BaseTouch.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Ember {
namespace {

void SetOn(Platform::SceneObject* element, bool on) {
    if (element) element->SetActive(on);
}
void SetOn(BaseTouch* button, bool on) {
    if (button) SetOn(button->GetObject(), on);
}

}  // namespace

void SaveSlotUI::Bind(BaseTouch* button, const char* operation, SlotAction f) {
    // An empty action leaves the button's earlier binding in place; it does not clear it.
    if (!button || !f) return;
    // One binding per operation: a later call with the same operation replaces it.
    button->SetClickAction(BoundAction(this, operation, [this, f] { f(slotNo); }));
}

void SaveSlotUI::SetLoadAction(SlotAction f) { Bind(loadBtn, "Load", std::move(f)); }
void SaveSlotUI::SetCreateAction(SlotAction f) {
    // Copied here and moved only into the second Bind, since both buttons need the action and a
    // moved-from function may be empty.
    Bind(newBtn, "Create", f);
    Bind(createBtn, "Create", std::move(f));
}
void SaveSlotUI::SetCopyAction(SlotAction f) { Bind(copyBtn, "Copy", std::move(f)); }
void SaveSlotUI::SetDeleteAction(SlotAction f) { Bind(deleteBtn, "Delete", std::move(f)); }
void SaveSlotUI::SetOverwriteAction(SlotAction f) { Bind(overwriteBtn, "Overwrite", std::move(f)); }
void SaveSlotUI::SetPasteAction(SlotAction f) { Bind(pasteBtn, "Paste", std::move(f)); }
void SaveSlotUI::SetOverwritePasteAction(SlotAction f) { Bind(pasteBtn, "Paste", std::move(f)); }

void SaveSlotUI::SetCreateMode() {
    // The flags stand in ModeControls order: create, load, overwrite, newGame, copy, remove,
    // copySource, paste. Here createBtn and newBtn come on.
    ShowControls({true, false, false, true, false, false, false, false});
    if (newBtn) SetOn(noDataImg, false);
    SetOn(playTime, false);
    SetOn(clearImage, false);
    SetOn(nowPlayingImg, false);
    SetOn(latestDataImg, false);
    SetOn(damagedImg, false);
    FinishMode();
}

void SaveSlotUI::SetNoDataMode() {
    ShowControls({false, false, false, false, false, false, false, false});
    SetOn(noDataImg, true);
    SetOn(playTime, false);
    SetOn(clearImage, false);
    SetOn(nowPlayingImg, false);
    SetOn(latestDataImg, false);
    SetOn(damagedImg, false);
    FinishMode();
}

void SaveSlotUI::SetOverwriteMode(int time, bool isCleared, bool isLatest) {
    // Loading is offered beside overwriting only on a widget that has a newBtn.
    ShowControls({false, newBtn != nullptr, true, true, true, true, false, false});
    SetOn(nowPlayingImg, false);
    ShowSlotData(time, isCleared, isLatest);
    FinishMode();
}

void SaveSlotUI::SetLoadMode(int time, bool isCleared, bool isLatest) {
    ShowControls({false, true, false, false, true, true, false, false});
    SetOn(nowPlayingImg, false);
    ShowSlotData(time, isCleared, isLatest);
    FinishMode();
}

void SaveSlotUI::SetCopyMode(int time, bool isCleared, bool isLatest) {
    ShowControls({false, true, false, false, false, false, true, false});
    ShowSlotData(time, isCleared, isLatest);
    FinishMode();
}

void SaveSlotUI::SetPasteMode() {
    ShowControls({false, false, false, false, false, false, false, true});
    SetOn(noDataImg, false);
    SetOn(playTime, false);
    SetOn(nowPlayingImg, false);
    SetOn(damagedImg, false);
    FinishMode();
}

void SaveSlotUI::SetOverwritePasteMode(int time, bool isCleared, bool isLatest) {
    ShowControls({false, true, false, false, false, false, false, true});
    SetOn(nowPlayingImg, false);
    ShowSlotData(time, isCleared, isLatest);
    FinishMode();
}

void SaveSlotUI::ShowControls(const ModeControls& on) {
    SetOn(createBtn, on.create);
    SetOn(loadBtn, on.load);
    SetOn(overwriteBtn, on.overwrite);
    SetOn(newBtn, on.newGame);
    SetOn(copyBtn, on.copy);
    SetOn(deleteBtn, on.remove);
    SetOn(copyImg, on.copySource);
    SetOn(pasteBtn, on.paste);
}

// Leaves damagedImg alone, so after a mode with data that mark is right only once ShowDamaged has
// been called.
void SaveSlotUI::ShowSlotData(int time, bool isCleared, bool isLatest) {
    ShowPlayTime(time);
    ShowClear(isCleared);
    SetOn(latestDataImg, isLatest);
}

// Has to run after ShowControls, because the overwrite and load modes turn copyBtn on without
// looking at useCopy.
void SaveSlotUI::FinishMode() {
    if (!useCopy) SetOn(copyBtn, false);
}

// Negative time counts as 0 and leftover seconds are dropped: 3725 gives 1 hour and 62 % 60 = 2
// minutes, "01:02", while 360000 gives "100:00".
std::string SaveSlotUI::PlayTimeText(int time) {
    if (time < 0) time = 0;
    const int hours = time / 3600;
    const int minutes = time / 60 % 60;
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", hours, minutes);
    return text;
}

void SaveSlotUI::ShowPlayTime(int time) {
    if (!playTime) return;
    // A Text on the object itself is preferred; one in its children is the fallback.
    Platform::Text* text = playTime->GetComponent<Platform::Text>();
    if (!text) text = playTime->GetComponentInChildren<Platform::Text>();
    if (text) text->text = PlayTimeText(time);
    playTime->SetActive(true);
}

void SaveSlotUI::ShowClear(bool isCleared) { SetOn(clearImage, isCleared); }

void SaveSlotUI::ShowDamaged(bool isDamaged) { SetOn(damagedImg, isDamaged); }

// Call it after the mode is set, since the active latest mark is what tells that this is the slot
// to change. A second call finds the mark off and does nothing.
void SaveSlotUI::ShowNowPlaying() {
    if (!latestDataImg || !latestDataImg->ActiveSelf()) return;
    latestDataImg->SetActive(false);
    SetOn(nowPlayingImg, true);
}

}  // namespace Ember
