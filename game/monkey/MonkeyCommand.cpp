// The scenario command `monkey <taps> <seed>`: random play with the room invariants
// checked every frame (MonkeySoak); the first broken one fails the line.
#include <cstdio>
#include <string>

#include "game/GameRegistration.h"
#include "game/monkey/MonkeySoak.h"
#include "platform/program/ScenarioRunner.h"

namespace Quince {
namespace {

bool ParseCount(const std::string& text, long long& out) {
    try {
        size_t used = 0;
        out = std::stoll(text, &used);
        return used == text.size() && out >= 0;
    } catch (...) {
        return false;
    }
}

bool MonkeyCommand(Platform::ScenarioRunner& runner, const Platform::ScenarioLine& line, std::string& failure) {
    long long taps = 0, seed = 0;
    if (line.args.size() != 3 || !ParseCount(line.args[1], taps) || !ParseCount(line.args[2], seed) ||
        taps > 100000000) {
        failure = "usage: monkey <taps> <seed>";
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
