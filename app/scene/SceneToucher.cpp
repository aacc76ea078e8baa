/*
 * Turns both touch calls into one SwitchTouch over the three target lists, whose null entries are
 * skipped.
 */
#include "app/scene/SceneToucher.h"

#include "app/scene/TouchSwitch.h"

namespace Ember {

void SceneToucher::DisableTouch() { SetTouch(false); }
void SceneToucher::EnableTouch() { SetTouch(true); }

void SceneToucher::SetTouch(bool on) {
    Ember::SwitchTouch(targetGraphicHitTesters, targetPhysicsHitTesters, targetUIGroups, on);
}

}  // namespace Ember
