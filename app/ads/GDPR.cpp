#include "app/ads/GDPR.h"

#include "app/ads/AdNet.h"
#include "platform/ads/AdService.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {
namespace {

Platform::ConsentService* Consent() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? &engine->Ads().Consent() : nullptr;
}

// The answer may come after the scene is gone: reach the component only while its object lives.
template <class F> auto WhileAlive(GDPR* self, F f) {
    std::weak_ptr<void> alive = self->GetObject()->LifeToken();
    return [self, alive, f](const std::string& error) {
        // The token is tested before self is touched, because self is a plain pointer that dangles
        // once the object is gone. A late answer is then dropped, and no title load follows from
        // it.
        if (!alive.expired()) (self->*f)(error);
    };
}

}  // namespace

void GDPR::ShowGDPRWindow() {
    Platform::ConsentService* consent = Consent();
    if (!consent) return LoadTitleScene();
    // Once this scene is on screen (a routine's first step comes after the frame's
    // scene switch), the title is built in the background.
    Platform::Engine::Get()->GetRoutines().Start([this] {
        PrepareTitleScene();
        return false;
    }, GetObject());
    Platform::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    request.debugGeography = Platform::DebugGeography::EEA;
    request.testDeviceHashedIds = testDeviceHashedIds;
    consent->RequestInfoUpdate(request, WhileAlive(this, &GDPR::OnInfoUpdated));
}

void GDPR::OnInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        Platform::Log::Error("error consentError = " + error);
        LoadTitleScene();
        return;
    }
    Platform::ConsentService* consent = Consent();
    if (!consent) return LoadTitleScene();
    // The player answers a form first: the game stays still meanwhile, without a
    // scene held half-loaded; the title is built when the form is done.
    if (consent->Status() == Platform::ConsentStatus::Required) DropPreparedTitle();
    consent->LoadAndShowFormIfRequired(WhileAlive(this, &GDPR::OnFormDismissed));
}

void GDPR::OnFormDismissed(const std::string& error) {
    Platform::ConsentService* consent = Consent();
    if (!error.empty()) {
        Platform::Log::Error("error consentError = " + error);
    } else if (consent) {
        Platform::Log::Info(std::string("ConsentStatus = ") + Platform::ConsentStatusName(consent->Status()));
        Platform::Log::Info(std::string("CanRequestAds = ") + (consent->CanRequestAds() ? "True" : "False"));
        // The engine needs no null check here: a non-null consent service was just obtained
        // through it.
        if (consent->CanRequestAds()) Platform::Engine::Get()->Ads().SetRaiseEventsOnMainThread(true);
    }
    LoadTitleScene();
}

void GDPR::LoadAndShowConsentForm() {
    Platform::Log::Info("LoadAndShowConsentForm Start!");
    Platform::ConsentService* consent = Consent();
    if (!consent) return;
    consent->LoadForm([](const std::string& loadError) {
        if (!loadError.empty()) {
            Platform::Log::Error("error loadError = " + loadError);
            return;
        }
        if (Platform::ConsentService* again = Consent())
            again->ShowForm([](const std::string& showError) {
                if (!showError.empty()) {
                    Platform::Log::Error("error showError = " + showError);
                    return;
                }
                AdNet::Get().ConsentChanged();
            });
    });
}

bool GDPR::IsGDPRUser() {
    Platform::ConsentService* consent = Consent();
    return consent && consent->PrivacyOptionsRequired();
}

void GDPR::PrepareTitleScene() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (engine && !title_) title_ = engine->Scenes().LoadSceneAsync(kTitleSceneName, /*additive=*/false, /*allowActivation=*/false);
}

void GDPR::LoadTitleScene() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    if (title_ && !title_->isDone) {
        title_->allowActivation = true;
        return;
    }
    // A title that failed to build was reported then; it is not built again.
    if (title_ && title_->failed) return;
    engine->Scenes().LoadScene(kTitleSceneName);
}

void GDPR::DropPreparedTitle() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (engine && title_ && !title_->allowActivation) engine->Scenes().CancelLoad(title_);
    title_.reset();
}

// Left before the flow ended (another scene was loaded): the title is not wanted.
void GDPR::OnDestroy() { DropPreparedTitle(); }

}  // namespace Ember
