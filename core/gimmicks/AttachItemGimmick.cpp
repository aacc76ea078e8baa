/*
 * Puts the selected item on a place and shows the child that stands for it. A touch passes the
 * occupied test, the lock, the content check and the item match in that order; Attach then writes
 * the flags before it runs effects and changes what is visible. Sync rebuilds the same picture
 * from the flags alone, so both paths go through GetRespondObject and ShowRespond. Flags and item
 * groups are bound to the room's stores in DoInit, which has to run before either path.
 */
#include "core/gimmicks/AttachItemGimmick.h"

#include "core/gimmicks/BaseAttachItemGimmickUI.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/items/ItemMain.h"
#include "core/main/Sync.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void AttachItemGimmick::DoInit() {
    // The base binds the button to the virtual Touch, so the override below receives the presses.
    ButtonGimmick::DoInit();
    BindAudio(attachAudio);
    attachFlag.SetMain(fMain());
    multipleAttachFlag.SetMain(fMain());
    usableItems.SetMain(iMain());
    for (Platform::SceneObject* child : GetObject()->Children())
        if (RemoveGimmick* remove = child->GetComponent<RemoveGimmick>()) remove->SetSyncByAttachGimmick();
}

// With the flag id "AttachKey" the name is the prefix followed by "Key".
std::string AttachItemGimmick::GetCustomName() const { return GetPrefix() + IDWithout(attachFlag.GetID(), "Attach"); }

RemoveGimmick* AttachItemGimmick::GetRespondObject(const std::string& itemID) const {
    for (Platform::SceneObject* child : GetObject()->Children())
        if (RemoveGimmick* remove = child->GetComponent<RemoveGimmick>())
            if (remove->GetObtainItemID() == itemID) return remove;
    return nullptr;
}

void AttachItemGimmick::Touch() {
    // An occupied place returns before the lock is asked, so a touch on it causes no abort
    // effects.
    if (attachFlag.Read()) return;
    if (IsLocked()) return;
    RunPre();
    // Runs before the item is judged, so PreAttach and the pre effects also happen on a touch that
    // is then refused.
    Ember::Run(PreAttach);
    std::string selected = iMain() ? iMain()->GetSelectItemId() : std::string{};
    // CanHold has to come first: SelectIsMatchAndUse may use the item up, and the short circuit
    // keeps it when there is no child to show for it.
    if (!CanHold(selected) || !usableItems.SelectIsMatchAndUse()) {
        ShowMessage(notMatchMessage);
        // A refused item ends the touch here, without the post effects.
        return;
    }
    Attach(selected);
}

// A place without usable items, or a fitting item without its respond object, is a
// content fault: the item is refused (and kept) rather than used up for nothing.
bool AttachItemGimmick::CanHold(const std::string& selectedID) const {
    if (!usableItems.HasGroup()) {
        ReportMissingRespond({});
        return false;
    }
    // An item that does not fit leaves fits false and gets true from this method; refusing it is
    // left to SelectIsMatchAndUse in Touch, so a wrong item is not logged as a content fault.
    bool fits = false;
    for (const ItemUseGroup& entry : usableItems.groups)
        if (entry.GetItemID().GetID() == selectedID) fits = true;
    if (fits && !GetRespondObject(selectedID)) {
        ReportMissingRespond(selectedID);
        return false;
    }
    return true;
}

void AttachItemGimmick::Attach(const std::string& itemID) {
    // The flags are written first so that PostAttach, the presentation and the post effects
    // already find the place occupied.
    attachFlag.Write(true);
    if (IsMultipleAttachable()) multipleAttachFlag.Write(itemID);
    Ember::Run(PostAttach);
    PlayIfSet(attachAudio);
    if (RemoveGimmick* respond = GetRespondObject(itemID)) {
        // Synchronised before it is shown, so that the visibility set by ShowRespond is applied
        // last.
        EG::Sync::EGSync(respond->GetObject());
        ShowRespond(respond, true);
    }
    if (auto* ui = GetObject()->GetComponent<BaseAttachItemGimmickUI>()) ui->Attach();
    ShowMessage(attachMessage);
    RunPost();
}

void AttachItemGimmick::Sync() {
    for (Platform::SceneObject* child : GetObject()->Children()) {
        // Hides children without a RemoveGimmick too; ShowRespond additionally hides the targets
        // of those that have one, which may lie outside this object.
        child->SetActive(false);
        if (RemoveGimmick* remove = child->GetComponent<RemoveGimmick>()) ShowRespond(remove, false);
    }
    if (!attachFlag.Read()) return;
    std::string held;
    // Which item is held is stored only when several are usable. With one usable item its id is
    // taken from the content, and with none there is nothing to show.
    if (IsMultipleAttachable())
        held = multipleAttachFlag.ReadString();
    else if (usableItems.HasGroup())
        held = usableItems.groups.front().GetItemID().GetID();
    else
        return;
    if (RemoveGimmick* respond = GetRespondObject(held)) ShowRespond(respond, true);
}

void AttachItemGimmick::ShowRespond(RemoveGimmick* respond, bool shown) {
    respond->GetObject()->SetActive(shown);
    for (Platform::SceneObject* target : respond->GetTargetObjs())
        if (target) target->SetActive(shown);
}

void AttachItemGimmick::ReportMissingRespond(const std::string& itemID) const {
    // insert reports false for an id already in the set, so repeated touches log each missing item
    // once per gimmick. The empty id stands for a place without usable items.
    if (!reportedMissing_.insert(itemID).second) return;
    std::string where = GetObject() ? GetObject()->Path() : std::string{};
    if (itemID.empty())
        Platform::Log::Error("EG  : AttachItemGimmick [ " + where + " ] > 使えるアイテムがないよ");
    else
        Platform::Log::Error("EG  : AttachItemGimmick [ " + where + " ] > " + itemID + " の子オブジェクト (RemoveGimmick) がないよ");
}

}  // namespace EG
