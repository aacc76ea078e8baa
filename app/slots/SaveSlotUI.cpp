/*
 * Puts one save slot's buttons and marks into the state a mode asks for, and ties its buttons to
 * actions handed in from outside. The Set...Action methods all go through Bind, which wraps an
 * action so that it receives the slot's number. SetMode passes each element with its mode setting
 * through Show and on to SetOn, where absent elements drop out. ShowNowPlaying reads the
 * visibility SetMode left behind, so it has to run after it.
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

// Sets an element as a mode says; recorded is what the slot's record says of it.
template <class Element> void Show(Element* element, SlotShow how, bool recorded, bool besideNewButton) {
    switch (how) {
        case SlotShow::Keep: return;
        case SlotShow::Off: SetOn(element, false); return;
        case SlotShow::On: SetOn(element, true); return;
        case SlotShow::Record: SetOn(element, recorded); return;
        case SlotShow::BesideNewButton: SetOn(element, besideNewButton); return;
        // Unlike BesideNewButton, this only ever hides: without a new button the element keeps the
        // state it already had.
        case SlotShow::OffBesideNewButton:
            if (besideNewButton) SetOn(element, false);
            return;
    }
}

}  // namespace

// The lambda reads slotNo through this at click time, so a SetSlotNo after binding still takes
// effect. An empty action returns early and leaves an earlier binding in place.
void SaveSlotUI::Bind(BaseTouch* button, const char* operation, SlotAction f) {
    if (!button || !f) return;
    // One binding per operation: a later call with the same operation replaces it.
    button->SetClickAction(BoundAction(this, operation, [this, f] { f(slotNo); }));
}

void SaveSlotUI::SetLoadAction(SlotAction f) { Bind(loadBtn, "Load", std::move(f)); }
void SaveSlotUI::SetCreateAction(SlotAction f) {
    // Copied here and moved only in the second call, since a moved-from action could be empty and
    // Bind would skip it.
    Bind(newBtn, "Create", f);
    Bind(createBtn, "Create", std::move(f));
}
void SaveSlotUI::SetCopyAction(SlotAction f) { Bind(copyBtn, "Copy", std::move(f)); }
void SaveSlotUI::SetDeleteAction(SlotAction f) { Bind(deleteBtn, "Delete", std::move(f)); }
void SaveSlotUI::SetOverwriteAction(SlotAction f) { Bind(overwriteBtn, "Overwrite", std::move(f)); }
void SaveSlotUI::SetPasteAction(SlotAction f) { Bind(pasteBtn, "Paste", std::move(f)); }
void SaveSlotUI::SetOverwritePasteAction(SlotAction f) { Bind(pasteBtn, "Paste", std::move(f)); }

void SaveSlotUI::SetMode(const SaveSlotMode& mode, const SlotRecordSummary& record) {
    const bool besideNew = newBtn != nullptr;
    // recorded defaults to false, so an element passed without a record flag is hidden by
    // SlotShow::Record.
    auto show = [besideNew](auto* element, SlotShow how, bool recorded = false) {
        Show(element, how, recorded, besideNew);
    };
    show(createBtn, mode.create);
    show(loadBtn, mode.load);
    show(overwriteBtn, mode.overwrite);
    show(newBtn, mode.newGame);
    show(copyBtn, mode.copy);
    show(deleteBtn, mode.remove);
    show(copyImg, mode.copySource);
    show(pasteBtn, mode.paste);
    show(noDataImg, mode.noData);
    // Play time is text rather than a flag; going through show with Record would hide it.
    if (mode.playTime == SlotShow::Record)
        ShowPlayTime(record.playTime);
    else
        show(playTime, mode.playTime);
    show(clearImage, mode.cleared, record.isCleared);
    show(nowPlayingImg, mode.nowPlaying);
    show(latestDataImg, mode.latest, record.isLatest);
    show(damagedImg, mode.damaged, record.isDamaged);
    // Has to follow the show calls, because mode.copy may just have switched the button on.
    if (!useCopy) SetOn(copyBtn, false);
}

// Seconds are dropped, not rounded: 3725 gives 3725 / 3600 = 1 and 62 % 60 = 2, so "01:02". 360000
// gives "100:00".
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
    Platform::Text* text = playTime->GetComponent<Platform::Text>();
    // The object's own Text wins over one in its children. With neither, the object is still
    // shown, its text untouched.
    if (!text) text = playTime->GetComponentInChildren<Platform::Text>();
    if (text) text->text = PlayTimeText(time);
    playTime->SetActive(true);
}

void SaveSlotUI::ShowNowPlaying() {
    if (!latestDataImg || !latestDataImg->ActiveSelf()) return;
    latestDataImg->SetActive(false);
    SetOn(nowPlayingImg, true);
}

}  // namespace Ember
