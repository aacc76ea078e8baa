/*
 * Plays the consent service from settings and a stored answer. An info update decides whether a
 * form is required; OpenForm draws it, either for that or for the privacy options after LoadForm,
 * and its buttons store the player's choice. Status combines the stored answer with this run's
 * status_, and the questions about requesting and personalising ads are answered from it.
 */
#include "platform/ads/SimulatedConsent.h"

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
namespace {
// Having no engine counts as being online, so the service also answers without one.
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
        const AdNetworkSettings& settings = *settings_;
        // A missing network hides the configured error.
        std::string error = !Reachable() ? "network unreachable" : settings.consentUpdateError;
        // An answer the player has given survives later updates, and a failed update leaves status
        // and store as they were.
        if (error.empty() && Status() != ConsentStatus::Obtained) {
            status_ = settings.consentFormRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
            // When a form is required, the empty text deletes an older "not-required", which a
            // later start would otherwise take as its status.
            StoreAnswer(status_ == ConsentStatus::NotRequired ? "not-required" : "");
        }
        if (done) done(error);
    });
}

void SimulatedConsent::LoadAndShowFormIfRequired(ConsentCallback dismissed) {
    // Unknown ends here too: without an earlier update or a stored answer no form appears, and the
    // callback gets no error.
    if (Status() != ConsentStatus::Required) {
        SimulatedAdNetwork::After(0, [dismissed = std::move(dismissed)] {
            if (dismissed) dismissed({});
        });
        return;
    }
    OpenForm(std::move(dismissed));
}

void SimulatedConsent::LoadForm(ConsentCallback loaded) {
    SimulatedAdNetwork::After(kAnswerSeconds, [this, loaded = std::move(loaded)] {
        std::string error = !Reachable() ? "network unreachable" : settings_->consentFormLoadError;
        // A failed load also discards a form loaded before.
        formLoaded_ = error.empty();
        if (loaded) loaded(error);
    });
}

void SimulatedConsent::ShowForm(ConsentCallback dismissed) {
    std::string error = !formLoaded_ ? "the form was not loaded" : settings_->consentFormShowError;
    // A configured show error leaves formLoaded_ set, so ShowForm can be tried again without
    // another load.
    if (!error.empty()) {
        if (dismissed) dismissed(error);
        return;
    }
    // One load serves one showing.
    formLoaded_ = false;
    OpenForm(std::move(dismissed));
}

void SimulatedConsent::OpenForm(ConsentCallback dismissed) {
    SceneObject* form = AdOverlay::CreateConsentForm();
    if (!form) {
        if (dismissed) dismissed("no screen to show the form on");
        return;
    }
    // Shared, so that both buttons refer to the same callback instead of holding a copy each.
    auto shared = std::make_shared<ConsentCallback>(std::move(dismissed));
    std::weak_ptr<void> alive = form->LifeToken();
    for (const char* choice : {"Consent", "DoNotConsent"}) {
        SceneObject* button = form->FindPath(std::string("Card/") + choice);
        if (!button) continue;
        bool yes = std::string(choice) == "Consent";
        button->GetComponent<AdOverlayButton>()->onClick = [this, form, alive, shared, yes] {
            // Stored before the callback runs, so that a caller asking CanRequestAds there sees
            // the new answer. Declining also ends as Obtained; the stored text alone tells the two
            // apart.
            StoreAnswer(yes ? "consented" : "declined");
            status_ = ConsentStatus::Obtained;
            if (!alive.expired()) AdOverlay::Remove(form);
            ConsentCallback done = std::move(*shared);
            if (done) done({});
        };
    }
}

// A player's stored choice wins over status_: with "declined" kept from an earlier run, a fresh
// start reports Obtained while status_ is still Unknown.
ConsentStatus SimulatedConsent::Status() const {
    const std::string answer = StoredAnswer();
    if (answer == "consented" || answer == "declined") return ConsentStatus::Obtained;
    // Counts only until this run's update has set a status of its own.
    if (answer == "not-required" && status_ == ConsentStatus::Unknown) return ConsentStatus::NotRequired;
    return status_;
}

// True after "declined" as well; AdsPersonalised is what then turns false.
bool SimulatedConsent::CanRequestAds() const {
    const ConsentStatus status = Status();
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

bool SimulatedConsent::AdsPersonalised() const {
    return Status() == ConsentStatus::NotRequired || Consented();
}

std::string SimulatedConsent::StoredAnswer() {
    Engine* engine = Engine::Get();
    return engine ? engine->Prefs().GetString(kAnswerKey) : std::string{};
}

void SimulatedConsent::StoreAnswer(const std::string& answer) {
    Engine* engine = Engine::Get();
    // Without an engine the answer is dropped, and Status rests on status_ alone.
    if (!engine) return;
    if (answer.empty())
        engine->Prefs().DeleteKey(kAnswerKey);
    else
        engine->Prefs().SetString(kAnswerKey, answer);
}

bool SimulatedConsent::PrivacyOptionsRequired() const { return settings_->privacyOptionsRequired; }

}  // namespace Platform
