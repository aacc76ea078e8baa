#pragma once
// Long seeded random play over whatever scene is up: random taps, back presses and
// waits, with the room invariants (RoomInvariants) checked every frame.
#include <cstdint>
#include <set>
#include <string>

#include "platform/engine/Random.h"

namespace Platform {
class ScenarioRunner;
}  // namespace Platform

namespace Quince {

class MonkeySoak {
public:
    MonkeySoak(Platform::ScenarioRunner& runner, std::uint64_t seed) : runner_(runner), random_(seed), seed_(seed) {}

    // Each step taps the centre of a random element a finger could reach (or presses the
    // back key, or waits when nothing can be tapped), then waits. Plays `taps` steps; false
    // with `failure` set at the first broken invariant, or when nothing could be tapped
    // (the advert banner aside) for two minutes of game time.
    bool Run(int taps, std::string& failure);
    // "N taps, F frames, seed S; scenes: ..." for the log.
    std::string Summary() const;

private:
    void Step();
    void Frame();
    void WaitFrames(int frames);
    void CheckStuck();

    Platform::ScenarioRunner& runner_;
    Platform::Random random_;
    std::uint64_t seed_;
    int tap_ = 0;
    long frames_ = 0;
    int backPresses_ = 0;
    int idleSteps_ = 0;
    // A long run tells how far it has come every so many taps (on stderr).
    static constexpr int kProgressTaps = 5000;
    // Two minutes of frames with nothing to tap but the advert banner fail the run.
    static constexpr long kStuckFrames = 120 * 60;
    long lastUsefulFrame_ = 0;
    std::string wrong_;
    std::set<std::string> scenes_;
};

}  // namespace Quince
