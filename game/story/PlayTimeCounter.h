#pragma once
// Counts the play time of the running game into its slot's player data (the slot of
// the game defaults when the game scene starts; the second room later moves
// those defaults to its own slot): placed in the game scene, it counts while that
// scene runs, in real seconds, and writes whole seconds every ten and when it ends.
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

class PlayTimeCounter : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<PlayTimeCounter>& type);
    static constexpr int kWriteEverySeconds = 10;

    void Awake() override;
    void Update(float deltaTime) override;
    void OnDisable() override { Flush(); }
    void OnDestroy() override { Flush(); }

private:
    // Adds the whole seconds counted so far; the fraction stays for later.
    void Flush();
    double pending_ = 0;
    int slot_ = 1;
};

}  // namespace Quince
