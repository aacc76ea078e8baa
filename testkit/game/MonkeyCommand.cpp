// The scenario command `monkey <taps> <seed>`: random play with the room invariants
// checked every frame (MonkeySoak); the first broken one fails the line.
#include <cstdint>
#include <cstdio>
#include <string>

#include "testkit/game/GameTestkit.h"
#include "testkit/game/MonkeySoak.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Quince {
namespace {

constexpr long long kMaxTaps = 100000000;

bool MonkeyCommand(Platform::ScenarioRunner& runner, const Platform::ScenarioLine& line, std::string& failure) {
    long long taps = 0, seed = 0;
    Platform::ScenarioArgs args(line, failure);
    if (!args.Expect(2, "monkey <taps> <seed>") || !args.Integer(1, 0, kMaxTaps, taps, "taps") ||
        !args.Integer(2, 0, INT64_MAX, seed, "a seed"))
        return false;
    if (!runner.GetEngine()) {
        failure = "the game is not running (use start first)";
        return false;
    }
    MonkeySoak monkey(runner, static_cast<std::uint64_t>(seed));
    const bool held = monkey.Run(static_cast<int>(taps), failure);
    std::fprintf(stderr, "monkey: %s\n", monkey.Summary().c_str());
    return held;
}

}  // namespace

void RegisterMonkeyCommand() {
    Platform::ScenarioRunner::Register("monkey", MonkeyCommand);
}

}  // namespace Quince
