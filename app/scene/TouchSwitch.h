#pragma once
// Switches the touches of a set of hit testers and groups on or off: testers on or
// off, groups catching hits or letting them pass. The scene and room touch blockers
// share it.
#include <vector>

#include "platform/ui/Group.h"
#include "platform/ui/HitTester.h"

namespace Ember {

inline void SwitchTouch(const std::vector<Platform::HitTester*>& graphicTesters,
                        const std::vector<Platform::HitTester*>& physicsTesters,
                        const std::vector<Platform::Group*>& groups, bool on) {
    for (Platform::HitTester* tester : graphicTesters)
        if (tester) tester->SetOn(on);
    for (Platform::HitTester* tester : physicsTesters)
        if (tester) tester->SetOn(on);
    for (Platform::Group* group : groups)
        if (group) group->blocksHits = on;
}

}  // namespace Ember
