#pragma once
// The room-wide touch switch, on the object of EscGameMain: switches the room's
// hit testers and the hit blocking of its groups off and on. Movie gimmicks, the
// hint screen and room gimmicks call it around their animations; the view move
// buttons hide and show through the two actions the root sets.
#include <vector>

#include "app/Action.h"
#include "platform/scene/Component.h"

namespace Platform {
class HitTester;
class Group;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class GameToucher : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GameToucher>& type);

    void SetViewUIVisibleActions(Ember::Action show, Ember::Action hide);
    // Every hit tester on, every group catching hits, then the move buttons shown.
    void EnableTouch();
    // Every hit tester off, every group letting hits pass; the move buttons hidden
    // only when hideViewMoveUI is true.
    void DisableTouch(bool hideViewMoveUI);

    // Content fields.
    std::vector<Platform::HitTester*> targetGraphicHitTesters;
    std::vector<Platform::HitTester*> targetPhysicsHitTesters;
    std::vector<Platform::Group*> targetUIGroups;

    Ember::Action ShowViewMoveUI;
    Ember::Action HideViewMoveUI;

private:
    void SetTouch(bool on);
};

}  // namespace EG
