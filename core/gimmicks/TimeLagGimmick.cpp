#include "core/gimmicks/TimeLagGimmick.h"

#include "core/views/ViewMain.h"

namespace EG {

// Added to the view store's listeners rather than replacing them, so that several
// counters (and other listeners) in one room all hear every move.
void TimeLagGimmick::DoInit() {
    completeFlag.SetMain(fMain());
    if (ViewMain* views = vMain()) views->AddPostViewMoveAction([this] { PushCount(); });
}

void TimeLagGimmick::PushCount() {
    if (IsLocked()) {
        count = 0;
        return;
    }
    if (completeFlag.Read()) return;
    ++count;
    if (count == time) completeFlag.Write(true);
}

}  // namespace EG
