/*
 * Gives every non-null swap a pre-swap-off action that runs DefaultAll over the whole list, that
 * swap included.
 */
#include "game/gimmicks/SwapDefaultGimmick.h"

#include "core/gimmicks/SwapGimmick.h"

namespace Quince {

void SwapDefaultGimmick::DoInit() {
    for (EG::SwapGimmick* swap : swapGimmicks)
        if (swap) swap->SetPreSwapOffAction([this] { DefaultAll(); });
}

void SwapDefaultGimmick::DefaultAll() {
    for (EG::SwapGimmick* swap : swapGimmicks)
        if (swap) swap->ResetDefault();
}

}  // namespace Quince
