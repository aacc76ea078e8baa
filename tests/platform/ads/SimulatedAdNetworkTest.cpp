// The simulated ad network as the app relies on it: loads answer after their time
// with an ad or an error by fill rate and network, a rewarded ad pays only when its
// countdown ends, and the consent part answers updates and forms by its settings.
#include <gtest/gtest.h>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/device/headless/FixedDevice.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Platform::AdNetworkSettings;
using Platform::FullScreenAd;

class AdNetworkTest : public ::testing::Test {
protected:
    Platform::AdService& Ads() { return live.engine.Ads(); }
    // The settings of the engine's network (each test has an engine of its own).
    AdNetworkSettings& Settings() { return dynamic_cast<Platform::SimulatedAdNetwork&>(Ads()).Settings(); }
    Platform::FixedDevice& Device() { return static_cast<Platform::FixedDevice&>(live.engine.GetDevice()); }
    Platform::SceneObject* Root(const std::string& name) {
        for (Platform::SceneObject* root : live.scene->Roots())
            if (root->Name() == name && !root->IsDestroyed()) return root;
        return nullptr;
    }
    // Loads a rewarded ad and waits for its answer.
    std::shared_ptr<FullScreenAd> LoadReward(std::string* error = nullptr) {
        std::shared_ptr<FullScreenAd> got;
        Ads().LoadRewarded("unit", {}, [&](std::shared_ptr<FullScreenAd> ad, const std::string& e) {
            got = std::move(ad);
            if (error) *error = e;
        });
        live.Wait(Settings().loadSeconds + 0.1f);
        return got;
    }

    AppTest::LiveScene live;
};

TEST_F(AdNetworkTest, ALoadAnswersOnceAfterItsTime) {
    Settings().loadSeconds = 1.0f;
    int answers = 0;
    Ads().LoadInterstitial("unit", {}, [&](std::shared_ptr<FullScreenAd>, const std::string&) { ++answers; });
    live.Wait(0.9f);
    EXPECT_EQ(answers, 0);
    live.Wait(0.2f);
    EXPECT_EQ(answers, 1);
    live.Wait(2.0f);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdNetworkTest, FillRateNetworkAndUnitDecideTheAnswer) {
    struct Case { float fill; bool online; std::string unit; bool ad; const char* error; };
    const Case cases[] = {
        {1.0f, true, "unit", true, ""},
        {0.0f, true, "unit", false, "no fill"},
        {1.0f, false, "unit", false, "network unreachable"},  // offline wins over fill
        {1.0f, true, "", false, "no ad unit id"},
    };
    for (const Case& c : cases) {
        Settings().fillRate = c.fill;
        Device().reachable = c.online;
        std::shared_ptr<FullScreenAd> got;
        std::string error = "unset";
        Ads().LoadRewarded(c.unit, {}, [&](std::shared_ptr<FullScreenAd> ad, const std::string& e) {
            got = std::move(ad);
            error = e;
        });
        live.Wait(1.1f);
        EXPECT_EQ(got != nullptr, c.ad) << c.fill << " " << c.online << " '" << c.unit << "'";
        EXPECT_EQ(error, c.error) << c.fill << " " << c.online << " '" << c.unit << "'";
    }
}

TEST_F(AdNetworkTest, TheRewardComesOnlyWhenTheCountdownEnds) {
    Settings().rewardSeconds = 5.0f;
    // Closed early: no reward, one close.
    std::shared_ptr<FullScreenAd> early = LoadReward();
    ASSERT_TRUE(early);
    int rewards = 0, opened = 0, closed = 0;
    early->onOpened = [&] { ++opened; };
    early->onClosed = [&] { ++closed; };
    early->Show([&] { ++rewards; });
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(early->CanShow());
    live.Wait(4.5f);
    ASSERT_NE(Root("AdOverlay"), nullptr);
    live.Tap(*Root("AdOverlay")->FindChild("Close"));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(rewards, 0);
    live.Wait(2.0f);
    EXPECT_EQ(rewards, 0);

    // Watched to the end: the reward once, then the close.
    std::shared_ptr<FullScreenAd> full = LoadReward();
    ASSERT_TRUE(full);
    full->onClosed = [&] { ++closed; };
    full->Show([&] { ++rewards; });
    live.Wait(5.2f);
    EXPECT_EQ(rewards, 1);
    live.Wait(3.0f);
    EXPECT_EQ(rewards, 1);
    live.Tap(*Root("AdOverlay")->FindChild("Close"));
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Root("AdOverlay"), nullptr);
}

TEST_F(AdNetworkTest, AShownAdCannotBeShownAgain) {
    std::shared_ptr<FullScreenAd> ad = LoadReward();
    ASSERT_TRUE(ad);
    std::string failed;
    ad->onFailedToOpen = [&](const std::string& e) { failed = e; };
    ad->Show(nullptr);
    ad->Show(nullptr);
    EXPECT_EQ(failed, "the ad was already shown");
}

TEST_F(AdNetworkTest, ConsentAnswersFollowTheSettings) {
    Platform::ConsentService& consent = Ads().Consent();
    std::string result = "unset";
    auto record = [&](const std::string& e) { result = e; };

    // An update error is handed back; the status stays unknown.
    Settings().consentUpdateError = "server down";
    consent.RequestInfoUpdate({}, record);
    live.Wait(0.3f);
    EXPECT_EQ(result, "server down");
    EXPECT_EQ(consent.Status(), Platform::ConsentStatus::Unknown);
    EXPECT_FALSE(consent.CanRequestAds());

    // No form needed: dismissed at once without error, ads may be requested.
    Settings().consentUpdateError.clear();
    consent.RequestInfoUpdate({}, record);
    live.Wait(0.3f);
    EXPECT_EQ(result, "");
    consent.LoadAndShowFormIfRequired([&](const std::string& e) { result = "dismissed:" + e; });
    live.Frames(2);
    EXPECT_EQ(result, "dismissed:");
    EXPECT_EQ(consent.Status(), Platform::ConsentStatus::NotRequired);
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(Root("ConsentForm"), nullptr);

    // The privacy-options form: a load error, then a show error, then shown.
    Settings().consentFormLoadError = "no form";
    consent.LoadForm(record);
    live.Wait(0.3f);
    EXPECT_EQ(result, "no form");
    consent.ShowForm(record);
    EXPECT_EQ(result, "the form was not loaded");
    Settings().consentFormLoadError.clear();
    Settings().consentFormShowError = "cannot show";
    consent.LoadForm(record);
    live.Wait(0.3f);
    consent.ShowForm(record);
    EXPECT_EQ(result, "cannot show");
    EXPECT_EQ(Root("ConsentForm"), nullptr);
}

TEST_F(AdNetworkTest, ARequiredFormWaitsForTheChoice) {
    Settings().consentFormRequired = true;
    Platform::ConsentService& consent = Ads().Consent();
    Platform::ConsentRequest request;
    request.debugGeography = Platform::DebugGeography::EEA;
    consent.RequestInfoUpdate(request, [](const std::string&) {});
    live.Wait(0.3f);
    EXPECT_EQ(consent.Status(), Platform::ConsentStatus::Required);
    EXPECT_FALSE(consent.CanRequestAds());
    int dismissals = 0;
    consent.LoadAndShowFormIfRequired([&](const std::string& e) {
        EXPECT_EQ(e, "");
        ++dismissals;
    });
    live.Wait(1.0f);
    ASSERT_NE(Root("ConsentForm"), nullptr);
    EXPECT_EQ(dismissals, 0);
    live.Tap(*Root("ConsentForm")->FindPath("Card/DoNotConsent"));
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(consent.Status(), Platform::ConsentStatus::Obtained);
    EXPECT_TRUE(consent.CanRequestAds());
    live.Frames(1);
    EXPECT_EQ(Root("ConsentForm"), nullptr);
}

}  // namespace
