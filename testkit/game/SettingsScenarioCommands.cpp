// Scenario commands of the settings:
//   expect-pref-float <key> <value>   the preference store holds that number under key
//                                     (within 0.005; "missing" when there must be none)
//   expect-master-volume <value>      the program's output volume (0 while muted)
// Whole-number preferences are checked with expect-pref.
#include <cfloat>
#include <cmath>
#include <string>

#include "platform/engine/Engine.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Quince {
namespace {

using Platform::ScenarioLine;
using Platform::ScenarioRunner;

// The bound is inclusive and absolute: with 0.5 wanted, 0.496 passes and 0.49 fails.
constexpr float kTolerance = 0.005f;

std::string Shown(float v) {
    // to_string gives six decimals, which are cut from the end: 0.500000 becomes 0.5. The dot
    // stops the cutting, so 100.000000 keeps its whole zeros.
    std::string text = std::to_string(v);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    // A whole number is left with its dot, as 1.000000 becomes "1." and then "1".
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

bool ExpectPrefFloat(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    float wanted = 0;
    Platform::ScenarioArgs args(line, failure);
    if (!args.Expect(2, "expect-pref-float <key> <number>|missing")) return false;
    const bool wantsNone = line.args[2] == "missing";
    // The word "missing" is no number, so it must skip the parsing; wanted then stays 0 and is not
    // used.
    if (!wantsNone && !args.Number(2, -FLT_MAX, FLT_MAX, wanted)) return false;
    Platform::Engine* engine = runner.GetEngine();
    if (!engine) {
        failure = "the game is not running (use start first)";
        return false;
    }
    const std::string& key = line.args[1];
    const Platform::Preferences& prefs = engine->Prefs();
    if (wantsNone) {
        // Presence is asked for, not a value: a stored 0 still fails "missing".
        if (!prefs.HasKey(key)) return true;
        failure = "expected no preference " + key + ", found " + Shown(prefs.GetFloat(key));
        return false;
    }
    // Checked before GetFloat so that an absent key is reported as none and cannot match a wanted
    // number through a default.
    if (!prefs.HasKey(key)) {
        failure = "expected preference " + key + " = " + line.args[2] + ", found none";
        return false;
    }
    const float found = prefs.GetFloat(key);
    // A stored NaN fails here, since every comparison with it is false.
    if (std::fabs(found - wanted) <= kTolerance) return true;
    failure = "expected preference " + key + " = " + line.args[2] + ", found " + Shown(found);
    return false;
}

// Reads the volume from the running engine's audio, not from the preferences, so it checks what is
// in effect rather than what was stored.
bool ExpectMasterVolume(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    float wanted = 0;
    Platform::ScenarioArgs args(line, failure);
    if (!args.Expect(1, "expect-master-volume <0..1>") || !args.Number(1, -FLT_MAX, FLT_MAX, wanted, "a volume"))
        return false;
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

// Makes both checks available to scripts under these names.
void RegisterSettingsScenarioCommands() {
    Platform::ScenarioRunner::Register("expect-pref-float", ExpectPrefFloat);
    Platform::ScenarioRunner::Register("expect-master-volume", ExpectMasterVolume);
}

}  // namespace Quince
