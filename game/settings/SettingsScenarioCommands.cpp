// Scenario commands of the settings:
//   expect-pref-float <key> <value>   the preference store holds that number under key
//                                     (within 0.005; "missing" when there must be none)
//   expect-master-volume <value>      the program's output volume (0 while muted)
// Whole-number preferences are checked with expect-pref.
#include <cfloat>
#include <cmath>
#include <string>

#include "game/GameRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/program/ScenarioRunner.h"
#include "platform/program/ScenarioValues.h"

namespace Quince {
namespace {

using Platform::ScenarioLine;
using Platform::ScenarioRunner;

// The bound is inclusive and works in both directions: with 0.5 wanted, a stored 0.503 passes and
// 0.51 fails.
constexpr float kTolerance = 0.005f;

// The limits are the whole finite float range, so a number outside 0..1 is not turned away here as
// a usage error; it goes on to the comparison and fails there as a mismatch.
bool ParseNumber(const std::string& text, float& out) {
    return Platform::ScenarioValues::Number(text, -FLT_MAX, FLT_MAX, out);
}

// std::to_string writes six decimals, and the trailing zeros are cut for the failure text:
// 0.500000 becomes 0.5. The zero loop stops at the decimal point, so 10.000000 becomes "10." and
// then 10, without losing the zero of the whole part.
std::string Shown(float v) {
    std::string text = std::to_string(v);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool ExpectPrefFloat(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    float wanted = 0;
    // args[0] is the command word itself, so a key and a value make three entries. The word
    // "missing" is recognised before the number is parsed, because it would not pass as one.
    const bool wantsNone = line.args.size() == 3 && line.args[2] == "missing";
    if (line.args.size() != 3 || (!wantsNone && !ParseNumber(line.args[2], wanted))) {
        failure = "usage: expect-pref-float <key> <number>|missing";
        return false;
    }
    Platform::Engine* engine = runner.GetEngine();
    if (!engine) {
        failure = "the game is not running (use start first)";
        return false;
    }
    const std::string& key = line.args[1];
    const Platform::Preferences& prefs = engine->Prefs();
    if (wantsNone) {
        if (!prefs.HasKey(key)) return true;
        failure = "expected no preference " + key + ", found " + Shown(prefs.GetFloat(key));
        return false;
    }
    // Asked before GetFloat, so an absent key is reported as "found none" instead of comparing
    // whatever GetFloat gives for it.
    if (!prefs.HasKey(key)) {
        failure = "expected preference " + key + " = " + line.args[2] + ", found none";
        return false;
    }
    const float found = prefs.GetFloat(key);
    // A stored NaN makes this comparison false, so it ends in the failure text and does not pass.
    if (std::fabs(found - wanted) <= kTolerance) return true;
    failure = "expected preference " + key + " = " + line.args[2] + ", found " + Shown(found);
    return false;
}

// Follows the same pattern as ExpectPrefFloat, but reads the engine's live output volume and not
// the preference store, so it shows whether a stored setting has really been applied.
bool ExpectMasterVolume(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    float wanted = 0;
    if (line.args.size() != 2 || !ParseNumber(line.args[1], wanted)) {
        failure = "usage: expect-master-volume <0..1>";
        return false;
    }
    Platform::Engine* engine = runner.GetEngine();
    if (!engine) {
        failure = "the game is not running (use start first)";
        return false;
    }
    const float found = engine->Audio().MasterVolume();
    if (std::fabs(found - wanted) <= kTolerance) return true;
    failure = "expected master volume " + line.args[1] + ", found " + Shown(found);
    return false;
}

}  // namespace

void RegisterSettingsScenarioCommands() {
    Platform::ScenarioRunner::Register("expect-pref-float", ExpectPrefFloat);
    Platform::ScenarioRunner::Register("expect-master-volume", ExpectMasterVolume);
}

}  // namespace Quince
