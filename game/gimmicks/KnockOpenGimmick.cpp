/*
 * Counts button touches and swaps the object on the opening one, which gets its own message
 * instead of the knock line and sound.
 */
#include "game/gimmicks/KnockOpenGimmick.h"

#include "core/gimmicks/ButtonGimmick.h"
#include "core/gimmicks/SwapGimmick.h"

namespace Quince {

void KnockOpenGimmick::DoInit() {
    BindAudio(knockAudioID);
    if (knockObjectBtn) knockObjectBtn->SetTouchAction([this] { TouchKnockObject(); });
}

void KnockOpenGimmick::TouchKnockObject() {
    ++knockCount;
    // The test is for equality, so a fourth touch before a sync just knocks and does not swap
    // again.
    if (knockCount == kOpenKnock) {
        ShowMessage(openMessage);
        if (swapGimmick) swapGimmick->Swap();
        return;
    }
    ShowMessage(knockMessage);
    PlayIfSet(knockAudioID);
}

}  // namespace Quince
