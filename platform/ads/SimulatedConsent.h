#pragma once
// The consent part of the simulated ad network: the info update and the form's
// errors come from AdNetworkSettings; a required form is drawn as a panel whose two
// choices both end with consent known (obtained), after which ads may be requested,
// personalised only after "Consent". The answer is kept in the preference store
// (as a real consent service keeps it), so a later start asks no more; the privacy
// options form changes it.
#include <memory>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/ConsentService.h"

namespace Platform {

class SimulatedConsent : public ConsentService {
public:
    // Answers by `settings` (its network's).
    explicit SimulatedConsent(std::shared_ptr<const AdNetworkSettings> settings = std::make_shared<AdNetworkSettings>())
        : settings_(std::move(settings)) {}

    void RequestInfoUpdate(const ConsentRequest& request, ConsentCallback done) override;
    void LoadAndShowFormIfRequired(ConsentCallback dismissed) override;
    void LoadForm(ConsentCallback loaded) override;
    void ShowForm(ConsentCallback dismissed) override;

    ConsentStatus Status() const override;
    bool CanRequestAds() const override;
    bool PrivacyOptionsRequired() const override;
    bool AdsPersonalised() const override;

    // How long the simulated service takes to answer an update or a form load (game
    // time): the round trip to a real consent server.
    static constexpr float kAnswerSeconds = 0.2f;

    // The kept answer: "" (none), "consented", "declined" or "not-required".
    static constexpr const char* kAnswerKey = "SimulatedConsent.Answer";
    static std::string StoredAnswer();
    static void StoreAnswer(const std::string& answer);

    // The request of the last update (tests read the debug settings back).
    const ConsentRequest& LastRequest() const { return lastRequest_; }
    // Whether the player chose consent (on the last form, or kept from an earlier run).
    bool Consented() const { return StoredAnswer() == "consented"; }

private:
    void OpenForm(ConsentCallback dismissed);

    std::shared_ptr<const AdNetworkSettings> settings_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    ConsentRequest lastRequest_;
    bool formLoaded_ = false;
};

}  // namespace Platform
