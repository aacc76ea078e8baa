/*
 * Hangs callbacks on an attach place and on the removable children under it. The selected item
 * passes through PreAttach first, an attached one then makes PassItem write this room's player to
 * passByFlag, and a removal compares that flag with the same player. DoInit has to run before any
 * of this, because it binds both flags and installs the callbacks.
 */
#include "game/gimmicks/ConnectionHoleGimmick.h"

#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/RemoveGimmick.h"
#include "core/items/ItemMain.h"
#include "core/main/Sync.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"
#include "game/player/InfoMessage.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void ConnectionHoleGimmick::DoInit() {
    passByFlag.SetMain(fMain());
    breakHoleFlag.SetMain(fMain());
    BindAudio(breakAudioID);
    if (!attachItemGimmick) {
        Platform::Log::Error("Quince : ConnectionHoleGimmick [ " + GetObject()->Path() +
                             " ] > attachItemGimmick がないよ");
        return;
    }
    attachItemGimmick->SetPreAttachAction([this] { PreAttach(); });
    attachItemGimmick->SetPostAttachAction([this] { PassItem(); });
    for (Platform::SceneObject* child : attachItemGimmick->GetObject()->Children())
        if (EG::RemoveGimmick* remove = child->GetComponent<EG::RemoveGimmick>())
            remove->SetPostRemoveAction([this] { UpdateMessage(); });
}

void ConnectionHoleGimmick::PassItem() { passByFlag.Write(passPlayer); }

void ConnectionHoleGimmick::UpdateMessage() {
    // With passPlayer "Player1", a flag of "Player1" stays silent, since the player took back
    // their own item; a different value, even an empty one, shows the line.
    if (passByFlag.ReadString() != passPlayer) ShowMessage(receiveMessage);
}

void ConnectionHoleGimmick::PreAttach() {
    if (!iMain()) return;
    const std::string selected = iMain()->GetSelectItemId();
    // Once the hole is broken the hammer is an item like the others, so using it again goes to
    // Refuse.
    if (breakHoleFlag.Read() || selected != kHammerItem) {
        Refuse(selected);
        return;
    }
    breakHoleFlag.Write(true);
    // The flag is written before this sync, so whatever the view refreshes can already read the
    // broken state.
    if (vMain())
        if (EG::ViewUnit* view = vMain()->GetCurrentView()) EG::Sync::EGSync(view->GetObject());
    PlayIfSet(breakAudioID);
    ShowMessage(breakMessage);
    if (infoMessage) infoMessage->ShowMessage();
}

bool ConnectionHoleGimmick::PlaceTakes(const std::string& itemID) const {
    for (const EG::ItemUseGroup& entry : attachItemGimmick->usableItems.groups)
        if (entry.GetItemID().GetID() == itemID) return true;
    return false;
}

void ConnectionHoleGimmick::Refuse(const std::string& itemID) const {
    // PlaceTakes uses the pointer unchecked, so the null test must stay first. An item the place
    // takes gets no line here, even if it is also listed in tooBigItems.
    if (!attachItemGimmick || PlaceTakes(itemID)) return;
    if (itemID.empty()) {
        ShowMessage(emptyMessage);
        return;
    }
    for (const std::string& big : tooBigItems)
        if (big == itemID) {
            ShowMessage(tooBigMessage);
            return;
        }
    ShowMessage(refuseMessage);
}

}  // namespace Quince
