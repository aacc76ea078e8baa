#pragma once
// A particle effect for the room's little moments: sparks that fly out from the centre
// of its object, fade and shrink. PositionParticle starts copies of one; when the
// sparks are gone the copy removes itself (destroyOnEnd).
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace Platform {
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ParticleBurst : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<ParticleBurst>& type);

    // Starts the burst; a burst still running is ended first.
    void Play();
    bool IsPlaying() const;

    // Content fields.
    std::string picture;           // a spark; plain squares of `color` when empty
    Platform::Color color{1.0f, 0.88f, 0.45f, 1.0f};
    int count = 10;                // sparks (1 to 64)
    float size = 28;               // interface units
    float distance = 150;          // how far the sparks fly
    float lifetime = 0.8f;         // seconds
    bool destroyOnEnd = true;

private:
    void Finish();

    std::shared_ptr<Platform::Sequence> seq_;
};

}  // namespace Quince
