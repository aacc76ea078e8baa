#pragma once
// Blocks and allows all touches of a scene by switching its hit testers and the
// hit blocking of its groups. Not counted: one EnableTouch undoes any number of
// DisableTouch calls.
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class HitTester;
class Group;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class SceneToucher : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<SceneToucher>& type);

    void DisableTouch();
    void EnableTouch();

    std::vector<Platform::HitTester*> targetGraphicHitTesters;
    std::vector<Platform::HitTester*> targetPhysicsHitTesters;
    std::vector<Platform::Group*> targetUIGroups;

private:
    void SetTouch(bool on);
};

}  // namespace Ember
