// Scenario commands that read back what the program asked of the headless device and
// what it keeps in the preference store:
//   expect-opened-url "<address>"   (the last address opened; "" for none)
//   expect-shared "<text>"          (the last text and link shared, as the device joined them)
//   expect-review-requests <n>      (in-app review requests since this start)
//   expect-pref <key> <integer>|missing
//   expect-quit true|false          (the player asked to end the program since this start)
#include <string>

#include "platform/device/headless/FixedDevice.h"
#include "platform/engine/Engine.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

// Returns null for two separate reasons, no engine or another kind of device, and names the right
// one in failure. The device belongs to the engine, so fetch it anew in each command instead of
// keeping the pointer.
FixedDevice* HeadlessDevice(ScenarioRunner& runner, std::string& failure) {
    Engine* engine = runner.GetEngine();
    auto* device = engine ? dynamic_cast<FixedDevice*>(&engine->GetDevice()) : nullptr;
    if (!device) failure = engine ? "the device is not the headless one" : "the game is not running (use start first)";
    return device;
}

// For checks that need the engine but not the headless device, such as preferences and the quit
// request; these work with whatever device is in use.
Engine* RunningEngine(ScenarioRunner& runner, std::string& failure) {
    Engine* engine = runner.GetEngine();
    if (!engine) failure = "the game is not running (use start first)";
    return engine;
}

// The size is 2 because args[0] is the command's name. Callers must run this before they read
// args[1].
bool WantOne(const ScenarioLine& line, const char* usage, std::string& failure) {
    if (line.args.size() == 2) return true;
    failure = std::string("usage: ") + usage;
    return false;
}

bool ExpectOpenedUrl(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-opened-url \"<address>\"", failure)) return false;
    FixedDevice* device = HeadlessDevice(runner, failure);
    if (!device) return false;
    // Compared character by character, so a trailing slash or a change of case fails. An empty
    // argument passes only while lastOpenedUrl is empty.
    if (device->lastOpenedUrl == line.args[1]) return true;
    failure = "expected the address \"" + line.args[1] + "\" opened, found \"" + device->lastOpenedUrl + "\"";
    return false;
}

// Text and link are matched as one string, so the script must also repeat whatever the device put
// between them.
bool ExpectShared(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-shared \"<text>\"", failure)) return false;
    FixedDevice* device = HeadlessDevice(runner, failure);
    if (!device) return false;
    if (device->lastSharedText == line.args[1]) return true;
    failure = "expected \"" + line.args[1] + "\" shared, found \"" + device->lastSharedText + "\"";
    return false;
}

bool ExpectReviewRequests(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (!WantOne(line, "expect-review-requests <n>", failure)) return false;
    FixedDevice* device = HeadlessDevice(runner, failure);
    if (!device) return false;
    // The count is compared as text, so the argument needs no parsing but must be written plainly:
    // 3 matches three requests, 03 does not.
    if (std::to_string(device->reviewRequests) == line.args[1]) return true;
    failure = "expected " + line.args[1] + " review requests, found " + std::to_string(device->reviewRequests);
    return false;
}

// Turns the stored state into one word and compares it with the argument, so that numbers and
// "missing" share a single path. Numbers must be in plain decimal form, as to_string writes them.
bool ExpectPref(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 3) {
        failure = "usage: expect-pref <key> <integer>|missing";
        return false;
    }
    Engine* engine = RunningEngine(runner, failure);
    if (!engine) return false;
    const std::string& key = line.args[1];
    Preferences& prefs = engine->Prefs();
    // HasKey keeps an absent key apart from a stored zero: the first gives "missing", the second
    // "0".
    std::string found = prefs.HasKey(key) ? std::to_string(prefs.GetInt(key)) : "missing";
    if (found == line.args[2]) return true;
    failure = "expected preference " + key + " = " + line.args[2] + ", found " + found;
    return false;
}

bool ExpectQuit(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    bool wanted = false;
    ScenarioArgs args(line, failure);
    // Expect runs before Truth so that args[1] exists when it is read; on either failure the
    // engine is not touched.
    if (!args.Expect(1, "expect-quit true|false") || !args.Truth(1, wanted)) return false;
    Engine* engine = RunningEngine(runner, failure);
    if (!engine) return false;
    // Both answers can be checked: false passes as long as no quit has been asked for.
    if (engine->QuitRequested() == wanted) return true;
    const std::string found = engine->QuitRequested() ? "true" : "false";
    failure = "expected quit asked " + line.args[1] + ", found " + found;
    return false;
}

}  // namespace

// Links the script names to the handlers, which are not visible outside this file.
void RegisterDeviceScenarioCommands() {
    ScenarioRunner::Register("expect-opened-url", ExpectOpenedUrl);
    ScenarioRunner::Register("expect-shared", ExpectShared);
    ScenarioRunner::Register("expect-review-requests", ExpectReviewRequests);
    ScenarioRunner::Register("expect-pref", ExpectPref);
    ScenarioRunner::Register("expect-quit", ExpectQuit);
}

}  // namespace Platform
