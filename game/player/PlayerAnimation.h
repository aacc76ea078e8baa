#pragma once
// The animation switch of a room's character: the refusal on the refusing look, and
// walking or standing on every look. Player plays the refusal; room content (the view
// slides) starts and stops the walking.
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

class LookAnimator;

class PlayerAnimation : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<PlayerAnimation>& type);

    // "Refuse" from its start, on the last animation player only (the refusing look's).
    void PlayRefuse();
    // "isWalking" true / false on every animation player.
    void PlayWalking();
    void PlayIdol();

    // Content fields.
    std::vector<LookAnimator*> playerAnimators;

private:
    void SetWalking(bool walking);
};

}  // namespace Quince
