#pragma once
// The motions that change what lies under a finger: a view sliding in, a panel opening
// or closing, an item detail switching. Their players mark them here; the scenario
// runner lets them finish before it touches the screen, as a player waits for the
// screen to come to rest before tapping.
#include <memory>
#include <vector>

namespace Platform {

class Tween;

class ScreenMotion {
public:
    static void Mark(const std::shared_ptr<Tween>& tween);
    // Some marked tween is still active (not completed nor killed).
    static bool Running();

private:
    static std::vector<std::weak_ptr<Tween>>& Marked();
};

}  // namespace Platform
