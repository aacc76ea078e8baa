// Scenario commands of the simulated ad network and the network switch:
//   ads fill <0..1> | ads load-seconds <s> | ads reward-seconds <s> | ads interstitial-seconds <s>
//   ads consent-form true|false | ads privacy-options true|false | ads consent-error "<text>"
//   ads form-load-error "<text>" | ads form-show-error "<text>"
//   offline true|false      (as --offline; takes effect at once and for later starts)
#include <string>

#include "platform/PlatformRegistration.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/engine/Engine.h"
#include "platform/program/ScenarioRunner.h"
#include "platform/program/ScenarioValues.h"

namespace Platform {
namespace {

bool ParseBool(const std::string& text, bool& value) {
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool ParseSeconds(const std::string& text, float& value) {
    return ScenarioValues::Number(text, 0, ScenarioValues::kMaxSeconds, value);
}

bool SetAdSetting(ScenarioRunner&, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 3) {
        failure = "usage: ads <setting> <value>";
        return false;
    }
    AdNetworkSettings& s = AdNetworkSettings::Current();
    const std::string& key = line.args[1];
    const std::string& value = line.args[2];
    bool ok = true;
    if (key == "fill") ok = ScenarioValues::Number(value, 0, 1, s.fillRate);
    else if (key == "load-seconds") ok = ParseSeconds(value, s.loadSeconds);
    else if (key == "reward-seconds") ok = ParseSeconds(value, s.rewardSeconds);
    else if (key == "interstitial-seconds") ok = ParseSeconds(value, s.interstitialSeconds);
    else if (key == "consent-form") ok = ParseBool(value, s.consentFormRequired);
    else if (key == "privacy-options") ok = ParseBool(value, s.privacyOptionsRequired);
    else if (key == "consent-error") s.consentUpdateError = value;
    else if (key == "form-load-error") s.consentFormLoadError = value;
    else if (key == "form-show-error") s.consentFormShowError = value;
    else {
        failure = "unknown ads setting '" + key + "'";
        return false;
    }
    if (!ok) failure = "ads " + key + ": bad value '" + value + "'";
    return ok;
}

bool SetOffline(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    bool offline = false;
    if (line.args.size() != 2 || !ParseBool(line.args[1], offline)) {
        failure = "usage: offline true|false";
        return false;
    }
    runner.GetSession().Settings().reachable = !offline;
    if (Engine* engine = runner.GetEngine())
        if (auto* device = dynamic_cast<FixedDevice*>(&engine->GetDevice())) device->reachable = !offline;
    return true;
}

}  // namespace

void RegisterAdScenarioCommands() {
    ScenarioRunner::Register("ads", SetAdSetting);
    ScenarioRunner::Register("offline", SetOffline);
}

}  // namespace Platform
