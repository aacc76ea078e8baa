// Scenario commands that read the state of the ads and of the consent service, and
// set the consent answer that the simulated consent service keeps:
//   ads-consent none|consented|declined|not-required
//   expect-ads consent <Unknown|Required|NotRequired|Obtained>
//   expect-ads can-request true|false       whether ads may be requested
//   expect-ads requests <banner|interstitial|rewarded> <n>   requests made this run
//   expect-ads non-personalised <banner|interstitial|rewarded> true|false   the last one
//   expect-ads banner true|false            a banner is on screen
//   expect-ads reward true|false            a rewarded ad is loaded
#include <string>

#include "app/ads/AdNet.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedConsent.h"
#include "platform/engine/Engine.h"
#include "testkit/app/AppTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Ember {
namespace {

using Platform::AdKind;
using Platform::ScenarioLine;
using Platform::ScenarioRunner;

// The words returned here are the ones a scenario line must spell: the comparison is of text, so
// "1" or "True" fails against "true".
const char* Bool(bool value) { return value ? "true" : "false"; }

// Passes only on an exact text match, numbers included: "02" does not equal "2". A mismatch fills
// in the failure text, for example "expected banner requests 2, found 3"; a match leaves it as it
// was.
bool Compare(const std::string& what, const std::string& expected, const std::string& found, std::string& failure) {
    if (expected == found) return true;
    failure = "expected " + what + " " + expected + ", found " + found;
    return false;
}

bool SetConsent(ScenarioRunner&, const ScenarioLine& line, std::string& failure) {
    std::string answer;
    Platform::ScenarioArgs args(line, failure);
    if (!args.Expect(1, "ads-consent none|consented|declined|not-required") ||
        !args.Choice<std::string>(1, {{"none", ""}, {"consented", "consented"}, {"declined", "declined"},
                                      {"not-required", "not-required"}}, answer))
        return false;
    // Checked after the arguments, so a malformed line reports its own mistake even with no game
    // running. Nothing is stored unless an engine exists.
    if (!Platform::Engine::Get()) {
        failure = "the game is not running (use start first)";
        return false;
    }
    Platform::SimulatedConsent::StoreAnswer(answer);
    return true;
}

bool ExpectAds(ScenarioRunner&, const ScenarioLine& line, std::string& failure) {
    Platform::Engine* engine = Platform::Engine::Get();
    // No engine and an engine on another ad network both end as null here, and so share one
    // failure message.
    auto* network = engine ? dynamic_cast<Platform::SimulatedAdNetwork*>(&engine->Ads()) : nullptr;
    if (!network) {
        failure = "the game is not running on the simulated ad network";
        return false;
    }
    // The command word itself is a[0], so "expect-ads banner true" has three entries and
    // "expect-ads requests banner 2" has four.
    const std::vector<std::string>& a = line.args;
    AdKind kind{};
    if (a.size() == 3 && a[1] == "consent")
        return Compare("consent", a[2], Platform::ConsentStatusName(network->Consent().Status()), failure);
    if (a.size() == 3 && a[1] == "can-request")
        return Compare("can-request", a[2], Bool(network->Consent().CanRequestAds()), failure);
    // The banner and the reward are asked of AdNet, the app's own view of its ads, while consent
    // and requests are read from the simulated network.
    if (a.size() == 3 && a[1] == "banner") return Compare("banner", a[2], Bool(AdNet::Get().BannerIsShown()), failure);
    if (a.size() == 3 && a[1] == "reward") return Compare("reward", a[2], Bool(AdNet::Get().RewardIsLoaded()), failure);
    Platform::ScenarioArgs args(line, failure, 2);
    if (a.size() == 4 && (a[1] == "requests" || a[1] == "non-personalised")) {
        if (!args.Choice(2, {{"banner", AdKind::Banner}, {"interstitial", AdKind::Interstitial},
                             {"rewarded", AdKind::Rewarded}}, kind))
            return false;
        // One pass over the request list gives both answers: how many entries have this kind, and
        // which of them stands last.
        int count = 0;
        const Platform::SimulatedAdNetwork::Request* last = nullptr;
        for (const auto& request : network->Requests())
            if (request.kind == kind) {
                ++count;
                last = &request;
            }
        if (a[1] == "requests") return Compare(a[2] + " requests", a[3], std::to_string(count), failure);
        // With no request of the kind the found text is "no request", so neither true nor false
        // passes: the scenario must have caused a request first.
        return Compare(a[2] + " non-personalised", a[3], last ? Bool(last->nonPersonalised) : "no request", failure);
    }
    // Reached by an unknown word and by a known one with the wrong number of values, such as
    // "expect-ads requests banner".
    failure = "usage: expect-ads consent|can-request|banner|reward <value> | requests|non-personalised <kind> <value>";
    return false;
}

}  // namespace

// The handlers are local to this file, so scenario lines reach them only through the names
// registered here.
void RegisterAdScenarioChecks() {
    Platform::ScenarioRunner::Register("ads-consent", SetConsent);
    Platform::ScenarioRunner::Register("expect-ads", ExpectAds);
}

}  // namespace Ember
