/*
 * Hands over the items of a touched object. DoInit installs Obtain as the touch action; Obtain
 * records the pickup in the flag that GetObtainedFlag selects, and Sync derives visibility from
 * that same flag, so a picked-up object stays hidden on later syncs.
 */
#include "core/gimmicks/ItemObtainGimmick.h"

#include "platform/scene/SceneObject.h"

namespace EG {

void ItemObtainGimmick::DoInit() {
    ButtonGimmick::DoInit();
    obtainFlag.SetMain(fMain());
    customFlag.SetMain(fMain());
    obtainAgainFlag.SetMain(fMain());
    obtainItems.SetMain(iMain());
    BindAudio(obtainAgainAudio);
    SetTouchAction([this] { Obtain(); });
}

std::string ItemObtainGimmick::GetCustomName() const {
    if (!obtainItems.HasGroup()) return BaseGimmick::GetCustomName();
    return GetPrefix() + obtainItems.groups.front().GetItemID().GetID();
}

void ItemObtainGimmick::Obtain() {
    // Marked before ObtainAll, so the items are given with the mark in place; the sound check
    // below reads it back.
    if (useObtainAgainFlag && obtainAgainFlag.Read()) obtainItems.SetObtainAgain(true);
    GetObtainedFlag().Write(true);
    obtainItems.ObtainAll();
    SetShown(false);
    if (obtainItems.IsObtainAgain()) PlayIfSet(obtainAgainAudio);
    ShowMessage(obtainMessage);
}

void ItemObtainGimmick::Sync() { SetShown(!GetObtainedFlag().Read()); }

void ItemObtainGimmick::SetShown(bool shown) {
    GetObject()->SetActive(shown);
    for (Platform::SceneObject* target : targetObjs)
        if (target) target->SetActive(shown);
}

}  // namespace EG
