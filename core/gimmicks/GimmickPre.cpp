/*
 * Runs the effects that precede a gimmick's own action. Flags are written first, so the gimmicks
 * triggered next already find the new values; discards and the event follow. Without an
 * initialized gimmick only the binding is skipped.
 */
#include "core/gimmicks/GimmickPre.h"

#include "core/gimmicks/BaseGimmick.h"
#include "platform/scene/SceneObject.h"

namespace EG {

BaseGimmick* GimmickPre::GetGimmick() const { return GetObject() ? GetObject()->GetComponent<BaseGimmick>() : nullptr; }

void GimmickPre::DoGimmick() {
    BaseGimmick* gimmick = GetGimmick();
    if (gimmick && gimmick->IsInitialized()) {
        flagLists.SetMain(gimmick->fMain());
        discardItems.SetMain(gimmick->iMain());
    }
    if (writeFlag) flagLists.WriteAll();
    if (doGimmick)
        for (BaseGimmick* entry : preGimmicks) BaseGimmick::Trigger(entry);
    if (discardItem) discardItems.DiscardAll();
    if (callback) callbackEvent.Invoke();
}

}  // namespace EG
