/*
 * Plays the consent flow on a timer, with outcomes taken from the settings. An info update moves
 * the status from Unknown to Required or NotRequired; a form is then opened either directly when
 * required, or by a load followed by a show. Both ways meet in OpenForm, whose buttons set the
 * status to Obtained. Callbacks receive an error text, empty on success.
 */
#include "platform/ads/SimulatedConsent.h"

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {
constexpr float kAnswerSeconds = 0.2f;

// Without an engine the network counts as reachable, so the flow still works there.
bool Reachable() {
    Engine* engine = Engine::Get();
    return !engine || engine->GetDevice().IsNetworkReachable();
}
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

void SimulatedConsent::RequestInfoUpdate(const ConsentRequest& request, ConsentCallback done) {
    lastRequest_ = request;
    SimulatedAdNetwork::After(kAnswerSeconds, [this, done = std::move(done)] {
        const AdNetworkSettings& settings = AdNetworkSettings::Current();
        // Checked when the answer falls due, not when the call was made; an unreachable network
        // outranks the configured error.
        std::string error = !Reachable() ? "network unreachable" : settings.consentUpdateError;
        // An error leaves the status as it was, and a later update never takes back an answer
        // already obtained.
        if (error.empty() && status_ != ConsentStatus::Obtained)
            status_ = settings.consentFormRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        if (done) done(error);
    });
}

void SimulatedConsent::LoadAndShowFormIfRequired(ConsentCallback dismissed) {
    // Unknown also ends here: before a successful update no form appears and the callback gets an
    // empty error.
    if (status_ != ConsentStatus::Required) {
        SimulatedAdNetwork::After(0, [dismissed = std::move(dismissed)] {
            if (dismissed) dismissed({});
        });
        return;
    }
    OpenForm(std::move(dismissed));
}

void SimulatedConsent::LoadForm(ConsentCallback loaded) {
    SimulatedAdNetwork::After(kAnswerSeconds, [this, loaded = std::move(loaded)] {
        std::string error = !Reachable() ? "network unreachable" : AdNetworkSettings::Current().consentFormLoadError;
        formLoaded_ = error.empty();
        if (loaded) loaded(error);
    });
}

void SimulatedConsent::ShowForm(ConsentCallback dismissed) {
    std::string error = !formLoaded_ ? "the form was not loaded" : AdNetworkSettings::Current().consentFormShowError;
    if (!error.empty()) {
        if (dismissed) dismissed(error);
        return;
    }
    // One load pays for one showing. The error return above comes earlier, so a failed show keeps
    // the loaded form.
    formLoaded_ = false;
    OpenForm(std::move(dismissed));
}

void SimulatedConsent::OpenForm(ConsentCallback dismissed) {
    SceneObject* form = AdOverlay::CreateConsentForm();
    if (!form) {
        if (dismissed) dismissed("no screen to show the form on");
        return;
    }
    // Both buttons share one callback, and the clicked one moves it out.
    auto shared = std::make_shared<ConsentCallback>(std::move(dismissed));
    std::weak_ptr<void> alive = form->LifeToken();
    for (const char* choice : {"Consent", "DoNotConsent"}) {
        SceneObject* button = form->FindPath(std::string("Card/") + choice);
        if (!button) continue;
        bool yes = std::string(choice) == "Consent";
        button->GetComponent<AdOverlayButton>()->onClick = [this, form, alive, shared, yes] {
            consented_ = yes;
            status_ = ConsentStatus::Obtained;
            // The raw form pointer is used only while its life token holds.
            if (!alive.expired()) AdOverlay::Remove(form);
            ConsentCallback done = std::move(*shared);
            if (done) done({});
        };
    }
}

bool SimulatedConsent::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

bool SimulatedConsent::PrivacyOptionsRequired() const { return AdNetworkSettings::Current().privacyOptionsRequired; }

}  // namespace Platform
