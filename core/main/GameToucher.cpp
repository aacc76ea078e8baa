#include "core/main/GameToucher.h"

#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

namespace EG {

void GameToucher::SetViewUIVisibleActions(Ember::Action show, Ember::Action hide) {
    ShowViewMoveUI = std::move(show);
    HideViewMoveUI = std::move(hide);
}

void GameToucher::EnableTouch() {
    SetTouch(true);
    Ember::Run(ShowViewMoveUI);
}

void GameToucher::DisableTouch(bool hideViewMoveUI) {
    SetTouch(false);
    if (hideViewMoveUI) Ember::Run(HideViewMoveUI);
}

void GameToucher::SetTouch(bool on) {
    for (Platform::HitTester* tester : targetGraphicHitTesters)
        if (tester) tester->SetOn(on);
    for (Platform::HitTester* tester : targetPhysicsHitTesters)
        if (tester) tester->SetOn(on);
    for (Platform::Group* group : targetUIGroups)
        if (group) group->blocksHits = on;
}

}  // namespace EG
