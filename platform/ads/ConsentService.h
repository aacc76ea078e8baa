#pragma once
// The privacy-consent part of the ad network: updates what is known about the
// player's consent, shows the consent form when one is needed, and answers whether
// ads may be requested. The app's GDPR component calls it before the title.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

enum class DebugGeography { Disabled, EEA, NotEEA };

struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

// An empty error text means success.
using ConsentCallback = std::function<void(const std::string& error)>;

class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual void RequestInfoUpdate(const ConsentRequest& request, ConsentCallback done) = 0;
    // Shows the form when the last update found that one is required, else ends at once.
    virtual void LoadAndShowFormIfRequired(ConsentCallback dismissed) = 0;
    // The privacy-options form, loaded and shown on the player's request.
    virtual void LoadForm(ConsentCallback loaded) = 0;
    virtual void ShowForm(ConsentCallback dismissed) = 0;

    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    virtual bool PrivacyOptionsRequired() const = 0;
    // Whether the player agreed to ads chosen for them; without that answer ads are
    // requested non-personalised.
    virtual bool AdsPersonalised() const { return false; }
};

const char* ConsentStatusName(ConsentStatus status);

}  // namespace Platform
