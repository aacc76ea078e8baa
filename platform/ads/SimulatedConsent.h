#pragma once
// The consent part of the simulated ad network: the info update and the form's
// errors come from AdNetworkSettings; a required form is drawn as a panel whose two
// choices both end with consent known (obtained), after which ads may be requested.
#include <memory>

#include "platform/ads/ConsentService.h"

namespace Platform {

class SimulatedConsent : public ConsentService {
public:
    void RequestInfoUpdate(const ConsentRequest& request, ConsentCallback done) override;
    void LoadAndShowFormIfRequired(ConsentCallback dismissed) override;
    void LoadForm(ConsentCallback loaded) override;
    void ShowForm(ConsentCallback dismissed) override;

    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override;
    bool PrivacyOptionsRequired() const override;

    // The request of the last update (tests read the debug settings back).
    const ConsentRequest& LastRequest() const { return lastRequest_; }
    // Whether the player chose consent on the last form.
    bool Consented() const { return consented_; }

private:
    void OpenForm(ConsentCallback dismissed);

    ConsentStatus status_ = ConsentStatus::Unknown;
    ConsentRequest lastRequest_;
    bool formLoaded_ = false;
    bool consented_ = false;
};

}  // namespace Platform
