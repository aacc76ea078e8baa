/*
 * Counts touches in memory and triggers a list of gimmicks when the count hits one exact number.
 */
#include "core/gimmicks/PushActionGimmick.h"

namespace EG {

void PushActionGimmick::DoInit() {
    ButtonGimmick::DoInit();
    triggerFlag.SetMain(fMain());
    SetTouchAction([this] { Push(); });
}

void PushActionGimmick::Push() {
    ++pushCount;
    // Equality, not "at least": with triggerCount 3 the third press fires and a fourth does
    // nothing.
    if (static_cast<unsigned int>(pushCount) != triggerCount || triggerFlag.Read()) return;
    triggerFlag.Write(true);
    for (BaseGimmick* entry : actionGimmicks) Trigger(entry);
}

}  // namespace EG
