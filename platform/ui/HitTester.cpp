/*
 * Climbs from the object to the nearest Canvas and lets that one decide; a Canvas without a
 * HitTester takes no touches.
 */
#include "platform/ui/HitTester.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

bool HitTester::TouchesOnAt(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        if (!o->GetComponent<Canvas>()) continue;
        auto* tester = o->GetComponent<HitTester>();
        return tester && tester->IsOn();
    }
    return true;
}

}  // namespace Platform
