/*
 * Opens a one-way lock. An attempt goes through MatchKeys: KeysAreCorrect checks the flags, then
 * the view, then the item, and Unlock stores the result and shows the object.
 */
#include "core/gimmicks/UnlockerGimmick.h"

#include "core/main/Sync.h"
#include "core/views/ViewMain.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void UnlockerGimmick::DoInit() {
    flagEquals.SetMain(fMain());
    itemUseGroups.SetMain(iMain());
    for (ViewID& view : viewIDs) view.SetMain(vMain());
    unlockFlag.SetMain(fMain());
    BindAudio(unlockAudio);
}

std::string UnlockerGimmick::GetCustomName() const { return GetPrefix() + IDWithout(unlockFlag.GetID(), "Unlock"); }

bool UnlockerGimmick::KeysAreCorrect() {
    bool flags = flagEquals.ReadAll();
    if (!viewIDs.empty()) {
        bool view = false;
        for (const ViewID& id : viewIDs) {
            ViewMain* views = id.GetMain();
            if (views && id.GetID() == views->GetViewIDs().item1) view = true;
        }
        // Leaving before the item step matters: SelectIsMatchAndUse uses the item up, so wrong
        // flags or a wrong view must not get that far.
        if (!(flags && view)) return false;
    } else if (!flags) {
        return false;
    }
    return itemUseGroups.HasGroup() ? itemUseGroups.SelectIsMatchAndUse() : true;
}

void UnlockerGimmick::Unlock() {
    if (unlockFlag.Read()) return;
    // Written before the sync pass, because Sync reads this flag to decide whether the object is
    // active.
    unlockFlag.Write(true);
    EG::Sync::EGSync(GetObject());
    GetObject()->SetActive(true);
    PlayIfSet(unlockAudio);
    ShowMessage(unlockMessage);
    RunPost();
}

bool UnlockerGimmick::MatchKeys() {
    if (!KeysAreCorrect()) return false;
    Unlock();
    return true;
}

void UnlockerGimmick::Sync() { GetObject()->SetActive(unlockFlag.Read()); }

}  // namespace EG
