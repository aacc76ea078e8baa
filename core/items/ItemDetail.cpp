/*
 * Keeps one item's close-up on display, with nowID as the record of which one: empty means closed.
 * Opening from closed goes to the screen component first and the window second, while a switch
 * leaves the window alone. Closing with a window only asks the window to go off; its pre-close
 * action then runs DisplayOffDetail, which tells the callbacks, hides the unit, clears nowID and
 * plays the sound.
 */
#include "core/items/ItemDetail.h"

#include "app/viewer/Viewer.h"
#include "core/items/BaseItemDetailUI.h"
#include "core/items/IItemDetailCallback.h"
#include "core/items/ItemDetailUnit.h"
#include "core/main/RoomSound.h"
#include "core/main/Sync.h"

namespace EG {

template class UnitStore<ItemDetailUnit>;

BaseItemDetailUI* ItemDetail::Screen() const { return GetComponent<BaseItemDetailUI>(); }

void ItemDetail::Init(EscGameMain* root) {
    egMain = root;
    if (BaseItemDetailUI* screen = Screen()) screen->Init(root);
    if (window) window->SetPreCloseAction([this] { DisplayOffDetail(); });
}

void ItemDetail::OpenDetail(const std::string& ID, bool playSound) {
    const bool wasShown = !nowID.empty();
    if (wasShown && nowID == ID) {
        // Closing by asking for the shown item again is not muted, whatever playSound says.
        muteSoundOnClose = false;
        if (window)
            window->DisplayOff();
        else
            DisplayOffDetail();
        return;
    }
    // Looked up before anything changes, so an ID without a unit leaves the present detail and
    // nowID intact.
    ItemDetailUnit* newUnit = GetUnit(ID);
    if (!newUnit) return;
    ItemDetailUnit* oldUnit = wasShown ? FindUnit(nowID) : nullptr;
    nowID = ID;
    Sync::EGSync(newUnit->GetObject());
    BaseItemDetailUI* screen = Screen();
    if (wasShown) {
        if (screen) screen->HideDetail(oldUnit);
        TellClosed(oldUnit);
        if (screen) screen->ShowDetail(newUnit);
    } else {
        if (screen) screen->OpenDetail(GetUnits(), newUnit);
        if (window) window->DisplayOn();
    }
    if (playSound) PlaySound(openDetailAudio);
}

void ItemDetail::CloseDetail(bool playSound) {
    if (nowID.empty()) return;
    // Set before the window goes off: DisplayOffDetail takes no argument and reads this flag, then
    // resets it.
    muteSoundOnClose = !playSound;
    if (window)
        window->DisplayOff();
    else
        DisplayOffDetail();
}

void ItemDetail::DisplayOffDetail() {
    ItemDetailUnit* shown = GetCurrentItem();
    TellClosed(shown);
    if (shown) shown->GetObject()->SetActive(false);
    // A second run finds nowID empty and stops here, so one closing gives one sound at most.
    if (nowID.empty()) return;
    nowID.clear();
    if (!muteSoundOnClose)
        PlaySound(closeDetailAudio);
    else
        muteSoundOnClose = false;
}

void ItemDetail::VisibleOffDetail() {
    ItemDetailUnit* shown = GetCurrentItem();
    TellClosed(shown);
    if (shown) shown->GetObject()->SetActive(false);
    nowID.clear();
    if (window) window->VisibleOff();
}

void ItemDetail::TellClosed(ItemDetailUnit* unit) const {
    if (!unit) return;
    for (IItemDetailCallback* callback : unit->GetObject()->GetComponentsInChildren<IItemDetailCallback>(true))
        callback->OnCloseDetail();
}

void ItemDetail::PlaySound(const Platform::AudioClip& clip) const { PlayRoomSound(egMain, clip); }

bool ItemDetail::IsOn() const { return window ? window->IsOn() : !nowID.empty(); }

ItemDetailUnit* ItemDetail::GetCurrentItem() const {
    return nowID.empty() ? nullptr : FindUnit(nowID);
}

}  // namespace EG
