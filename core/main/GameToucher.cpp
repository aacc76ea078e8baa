/*
 * Sends both switches through SetTouch, so the same three lists are turned on and off together.
 */
#include "core/main/GameToucher.h"

#include "app/scene/TouchSwitch.h"

namespace EG {

void GameToucher::SetViewUIVisibleActions(Ember::Action show, Ember::Action hide) {
    ShowViewMoveUI = std::move(show);
    HideViewMoveUI = std::move(hide);
}

void GameToucher::EnableTouch() {
    SetTouch(true);
    // Runs after DisableTouch(false) too, so the show action must accept buttons that were never
    // hidden.
    Ember::Run(ShowViewMoveUI);
}

void GameToucher::DisableTouch(bool hideViewMoveUI) {
    SetTouch(false);
    if (hideViewMoveUI) Ember::Run(HideViewMoveUI);
}

void GameToucher::SetTouch(bool on) {
    Ember::SwitchTouch(targetGraphicHitTesters, targetPhysicsHitTesters, targetUIGroups, on);
}

}  // namespace EG
