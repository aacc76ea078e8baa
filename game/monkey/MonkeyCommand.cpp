// The scenario command `monkey <taps> <seed>`: random play with the room invariants
// checked every frame (MonkeySoak); the first broken one fails the line.
#include <cstdint>
#include <cstdio>
#include <string>

#include "game/GameRegistration.h"
#include "game/monkey/MonkeySoak.h"
#include "platform/program/ScenarioRunner.h"
#include "platform/program/ScenarioValues.h"

namespace Quince {
namespace {

constexpr long long kMaxTaps = 100000000;

bool ParseCount(const std::string& text, long long max, long long& out) {
    return Platform::ScenarioValues::Integer(text, 0, max, out);
}

bool MonkeyCommand(Platform::ScenarioRunner& runner, const Platform::ScenarioLine& line, std::string& failure) {
    long long taps = 0, seed = 0;
    if (line.args.size() != 3 || !ParseCount(line.args[1], kMaxTaps, taps) ||
        !ParseCount(line.args[2], INT64_MAX, seed)) {
        failure = "usage: monkey <taps 0 to " + std::to_string(kMaxTaps) + "> <seed 0 or more>";
        return false;
    }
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
