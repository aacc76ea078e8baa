/*
 * Takes a placed object off when it is touched. Touch clears the attach flag, gives the item back,
 * hides the object and runs the callback, message and effects around these steps. Hide switches
 * the objects off at once or lets a BaseRemoveGimmickUI finish first, with runningUI refusing
 * touches until then.
 */
#include "core/gimmicks/RemoveGimmick.h"

#include "core/gimmicks/BaseRemoveGimmickUI.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void RemoveGimmick::DoInit() {
    ButtonGimmick::DoInit();
    attachFlag.SetMain(fMain());
    itemObtainFlag.SetMain(fMain());
    itemObtainGroup.SetMain(iMain());
    BindAudio(removeAudio);
}

std::string RemoveGimmick::GetCustomName() const { return GetPrefix() + IDWithout(attachFlag.GetID(), "Attach"); }

void RemoveGimmick::Touch() {
    if (runningUI || disableGimmick) return;
    if (IsLocked()) return;
    RunPre();
    // Cleared before PostRemove and the post effects, so whatever they check already finds the
    // object removed.
    attachFlag.Write(false);
    GiveItemBack();
    Ember::Run(PostRemove);
    Hide();
    ShowMessage(removeMessage);
    RunPost();
}

void RemoveGimmick::GiveItemBack() {
    if (!obtainItem) {
        PlayIfSet(removeAudio);
        return;
    }
    const ItemID& item = itemObtainGroup.GetItemID();
    // Without an id in itemObtainFlag there is no first time to record, so the item takes the path
    // below, with the remove sound.
    if (itemObtainFlag.DefinedID() && !itemObtainFlag.Read()) {
        // The first time: found, with the obtain sound.
        itemObtainFlag.Write(true);
        item.Obtain(itemObtainGroup.GetAmount(), false);
        return;
    }
    item.Obtain(itemObtainGroup.GetAmount(), true);
    PlayIfSet(removeAudio);
}

void RemoveGimmick::Hide() {
    BaseRemoveGimmickUI* ui = GetObject()->GetComponent<BaseRemoveGimmickUI>();
    if (!ui) {
        SetShown(false);
        return;
    }
    // Set before Remove is called: if the UI runs its callback immediately, the flag still ends up
    // false.
    runningUI = true;
    ui->Remove([this] {
        runningUI = false;
        SetShown(false);
    });
}

void RemoveGimmick::Sync() {
    if (syncByAttachGimmick) return;
    SetShown(attachFlag.Read());
}

void RemoveGimmick::SetShown(bool shown) {
    GetObject()->SetActive(shown);
    for (Platform::SceneObject* target : targetObjs)
        if (target) target->SetActive(shown);
}

}  // namespace EG
