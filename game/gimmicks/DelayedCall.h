#pragma once
// "Wait, then do" for the game's gimmicks: a timer sequence tied to the gimmick's
// object, so that it dies silently with the object. Used by the drawer cabinet, the
// switch box and the vending machine around the time they hold the room still.
#include <memory>

#include "app/Action.h"

namespace Platform {
class SceneObject;
class Sequence;
}  // namespace Platform

namespace Quince {

class DelayedCall {
public:
    // Runs action after seconds of game time; without an engine (tools) it runs at once
    // and null is returned.
    static std::shared_ptr<Platform::Sequence> After(const Platform::SceneObject& link, float seconds,
                                                     Ember::Action action);
};

}  // namespace Quince
