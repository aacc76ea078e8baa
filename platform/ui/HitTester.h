#pragma once
// Lets pointers hit the interface elements of a layer (on the layer's Canvas object).
// Switched off, nothing under it can be touched; SceneToucher does that while a
// transition plays.
#include "platform/scene/Component.h"

namespace Platform {

class HitTester : public Component {
public:
    // Uses the component's enabled switch as the on/off switch.
    bool IsOn() const { return Enabled(); }
    void SetOn(bool on) { SetEnabled(on); }

    // Whether the layer holding the object takes touches now: the HitTester of the
    // nearest Canvas at or above it is on (true when no Canvas is above it).
    static bool TouchesOnAt(const SceneObject& object);
};

}  // namespace Platform
