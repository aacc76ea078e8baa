// Scenario commands of the simulated ad network and the network switch:
//   ads fill <0..1> | ads load-seconds <s> | ads reward-seconds <s> | ads interstitial-seconds <s>
//   ads consent-form true|false | ads privacy-options true|false | ads consent-error "<text>"
//   ads form-load-error "<text>" | ads form-show-error "<text>"
//   offline true|false      (as --offline; takes effect at once and for later starts)
#include <string>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/device/headless/FixedDevice.h"
#include "platform/engine/Engine.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

bool SetAdSetting(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    ScenarioArgs args(line, failure, 2);
    if (!args.Expect(2, "ads <setting> <value>")) return false;
    AdNetworkSettings& s = runner.GetSession().AdSettings();
    const std::string& key = line.args[1];
    const std::string& value = line.args[2];
    if (key == "fill") return args.Number(2, 0, 1, s.fillRate, "a fill rate");
    if (key == "load-seconds") return args.Seconds(2, s.loadSeconds);
    if (key == "reward-seconds") return args.Seconds(2, s.rewardSeconds);
    if (key == "interstitial-seconds") return args.Seconds(2, s.interstitialSeconds);
    if (key == "consent-form") return args.Truth(2, s.consentFormRequired);
    if (key == "privacy-options") return args.Truth(2, s.privacyOptionsRequired);
    if (key == "consent-error") s.consentUpdateError = value;
    else if (key == "form-load-error") s.consentFormLoadError = value;
    else if (key == "form-show-error") s.consentFormShowError = value;
    else {
        failure = "unknown ads setting '" + key + "'";
        return false;
    }
    return true;
}

bool SetOffline(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    bool offline = false;
    ScenarioArgs args(line, failure);
    if (!args.Expect(1, "offline true|false") || !args.Truth(1, offline)) return false;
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
