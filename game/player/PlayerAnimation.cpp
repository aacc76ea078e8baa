/*
 * Passes the character's animation calls on to the LookAnimators in playerAnimators, skipping null
 * entries.
 */
#include "game/player/PlayerAnimation.h"

#include "game/player/LookAnimator.h"

namespace Quince {

void PlayerAnimation::PlayRefuse() {
    if (playerAnimators.empty() || !playerAnimators.back()) return;
    playerAnimators.back()->Play(LookAnimator::kRefuse);
}

void PlayerAnimation::PlayWalking() { SetWalking(true); }
void PlayerAnimation::PlayIdol() { SetWalking(false); }

void PlayerAnimation::SetWalking(bool walking) {
    // Looks not on show get the parameter too, so walking does not depend on which one is visible.
    for (LookAnimator* animator : playerAnimators)
        if (animator) animator->SetBool(LookAnimator::kIsWalking, walking);
}

}  // namespace Quince
