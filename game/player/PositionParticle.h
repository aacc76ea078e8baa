#pragma once
// Starts a particle effect at its own object: each call places a new copy of the
// template there and plays it. Room content calls ShowParticle from its events.
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

// The template is an object of the scene file (usually kept inactive) carrying a
// ParticleBurst; its copies are not removed here (the burst removes itself when done).
class PositionParticle : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<PositionParticle>& type);

    // The new copy, or null (logged once) when there is no template to copy.
    Platform::SceneObject* ShowParticle();
    // Content-callable form.
    void ShowParticleNow() { ShowParticle(); }

    // Content fields.
    Platform::SceneObject* particlePrefab = nullptr;

private:
    bool loggedNoPrefab_ = false;
};

}  // namespace Quince
