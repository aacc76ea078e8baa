// Scenario commands that read back what the program asked of the headless device and
// what it keeps in the preference store:
//   expect-opened-url "<address>"   (the last address opened; "" for none)
//   expect-shared "<text>"          (the last text and link shared, as the device joined them)
//   expect-review-requests <n>      (in-app review requests since this start)
//   expect-pref <key> <integer>|missing
//   expect-quit true|false          (the player asked to end the program since this start)
#include <string>

#include "platform/engine/Engine.h"
#include "platform/program/ScenarioRunner.h"

namespace Platform {
namespace {

// Returns null with `failure` filled in for two cases told apart by the engine: no game started,
// or a device that is not a FixedDevice. Only FixedDevice records requests, hence the cast.
FixedDevice* HeadlessDevice(ScenarioRunner& runner, std::string& failure) {
    Engine* engine = runner.GetEngine();
    auto* device = engine ? dynamic_cast<FixedDevice*>(&engine->GetDevice()) : nullptr;
    if (!device) failure = engine ? "the device is not the headless one" : "the game is not running (use start first)";
    return device;
}

// For checks that need the engine but not the recording device, so they work with any device.
Engine* RunningEngine(ScenarioRunner& runner, std::string& failure) {
    Engine* engine = runner.GetEngine();
    if (!engine) failure = "the game is not running (use start first)";
    return engine;
}

// args[0] is the command word itself, so a command with one argument has two entries. Callers must
// run this before they read args[1].
bool WantOne(const ScenarioLine& line, const char* usage, std::string& failure) {
    if (line.args.size() == 2) return true;
    failure = std::string("usage: ") + usage;
    return false;
}

// The argument must match the whole address exactly. With nothing opened the recorded address is
// still empty, so "" passes.
bool ExpectOpenedUrl(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-opened-url \"<address>\"", failure)) return false;
    FixedDevice* device = HeadlessDevice(runner, failure);
    if (!device) return false;
    if (device->lastOpenedUrl == line.args[1]) return true;
    failure = "expected the address \"" + line.args[1] + "\" opened, found \"" + device->lastOpenedUrl + "\"";
    return false;
}

// FixedDevice joins text and link with one space: sharing "Hi" with link "L" has to be expected as
// "Hi L".
bool ExpectShared(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-shared \"<text>\"", failure)) return false;
    FixedDevice* device = HeadlessDevice(runner, failure);
    if (!device) return false;
    if (device->lastSharedText == line.args[1]) return true;
    failure = "expected \"" + line.args[1] + "\" shared, found \"" + device->lastSharedText + "\"";
    return false;
}

// The count is compared as text, so "3" matches three requests but "03" does not.
bool ExpectReviewRequests(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-review-requests <n>", failure)) return false;
    FixedDevice* device = HeadlessDevice(runner, failure);
    if (!device) return false;
    if (std::to_string(device->reviewRequests) == line.args[1]) return true;
    failure = "expected " + line.args[1] + " review requests, found " + std::to_string(device->reviewRequests);
    return false;
}

// Takes two arguments, so it checks for three entries itself instead of using WantOne.
bool ExpectPref(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 3) {
        failure = "usage: expect-pref <key> <integer>|missing";
        return false;
    }
    Engine* engine = RunningEngine(runner, failure);
    if (!engine) return false;
    const std::string& key = line.args[1];
    Preferences& prefs = engine->Prefs();
    // HasKey is asked first so that an absent key reads as "missing" and is not mistaken for a
    // stored number.
    std::string found = prefs.HasKey(key) ? std::to_string(prefs.GetInt(key)) : "missing";
    if (found == line.args[2]) return true;
    failure = "expected preference " + key + " = " + line.args[2] + ", found " + found;
    return false;
}

bool ExpectQuit(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-quit true|false", failure)) return false;
    // Any other word is reported as wrong usage; otherwise a typo would look like a failed
    // expectation about the game.
    if (line.args[1] != "true" && line.args[1] != "false") {
        failure = "usage: expect-quit true|false";
        return false;
    }
    Engine* engine = RunningEngine(runner, failure);
    if (!engine) return false;
    const std::string found = engine->QuitRequested() ? "true" : "false";
    if (found == line.args[1]) return true;
    failure = "expected quit asked " + line.args[1] + ", found " + found;
    return false;
}

// These objects are constructed during static initialisation, each passing on a command word with
// its handler. Nothing in this file calls the handlers directly, so a new command needs its own
// registrar here.
const ScenarioCommandRegistrar kOpened("expect-opened-url", ExpectOpenedUrl);
const ScenarioCommandRegistrar kShared("expect-shared", ExpectShared);
const ScenarioCommandRegistrar kReviews("expect-review-requests", ExpectReviewRequests);
const ScenarioCommandRegistrar kPref("expect-pref", ExpectPref);
const ScenarioCommandRegistrar kQuit("expect-quit", ExpectQuit);

}  // namespace
}  // namespace Platform
