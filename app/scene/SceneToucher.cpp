#include "app/scene/SceneToucher.h"

#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

namespace Ember {

void SceneToucher::DisableTouch() { SetTouch(false); }
void SceneToucher::EnableTouch() { SetTouch(true); }

void SceneToucher::SetTouch(bool on) {
    for (Platform::HitTester* tester : targetGraphicHitTesters)
        if (tester) tester->SetOn(on);
    for (Platform::HitTester* tester : targetPhysicsHitTesters)
        if (tester) tester->SetOn(on);
    for (Platform::Group* group : targetUIGroups)
        if (group) group->blocksHits = on;
}

}  // namespace Ember
