#pragma once
// How the simulated ad network behaves in this run: how often a load finds an ad,
// how long loads and ads take, and what the consent part answers. The session keeps
// one and gives it to the network of each engine it starts, so that a scenario's
// `ads` command outlives a `restart`; read at each use.
#include <string>

namespace Platform {

struct AdNetworkSettings {
    // Share of loads that find an ad: 1 always, 0 never (without network: never).
    float fillRate = 1.0f;
    float loadSeconds = 1.0f;
    // Seconds an interstitial and a rewarded ad run before they are over.
    float interstitialSeconds = 3.0f;
    float rewardSeconds = 5.0f;

    // Consent: an error text for the info update (empty: none), whether the form is
    // required, whether the privacy-options button is required, and form errors.
    std::string consentUpdateError;
    bool consentFormRequired = false;
    bool privacyOptionsRequired = false;
    std::string consentFormLoadError;
    std::string consentFormShowError;
};

}  // namespace Platform
