// The app's ad entities on the simulated network: a closed ad is followed by a new
// load (and only once it has loaded is a reward ready again), a failed load is tried
// again after a growing wait, one load runs at a time per kind, and nothing is
// requested without consent (non-personalised after a decline).
#include <gtest/gtest.h>

#include "app/ads/AdNet.h"
#include "app/ads/AdNetConfig.h"
#include "app/ads/AdNetInterstitial.h"
#include "app/ads/AdNetReward.h"
#include "app/ads/AdRetry.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedConsent.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Ember::AdNet;
using Platform::AdNetworkSettings;

class AdNetTest : public ::testing::Test {
protected:
    AdNetTest() {
        config.unitID_AND_BN = "bn";
        config.unitID_AND_IS = "is";
        config.unitID_AND_RW = "rw";
        Platform::SimulatedConsent::StoreAnswer("consented");
    }
    ~AdNetTest() override {
        AdNet::Get().Reset();
    }
    // The settings of the engine's network (each test has an engine of its own).
    AdNetworkSettings& Settings() { return dynamic_cast<Platform::SimulatedAdNetwork&>(live.engine.Ads()).Settings(); }
    Platform::SceneObject* Overlay() {
        for (Platform::SceneObject* root : live.scene->Roots())
            if (root->Name() == "AdOverlay" && !root->IsDestroyed()) return root;
        return nullptr;
    }
    int Requests(Platform::AdKind kind, bool* nonPersonalised = nullptr) {
        auto& network = dynamic_cast<Platform::SimulatedAdNetwork&>(live.engine.Ads());
        int count = 0;
        for (const auto& request : network.Requests())
            if (request.kind == kind) {
                ++count;
                if (nonPersonalised) *nonPersonalised = request.nonPersonalised;
            }
        return count;
    }
    void CloseAd() {
        ASSERT_NE(Overlay(), nullptr);
        live.Tap(*Overlay()->FindChild("Close"));
    }

    AppTest::LiveScene live;
    Ember::AdNetConfig config;
};

TEST_F(AdNetTest, AClosedRewardIsReadyAgainOnlyAfterItsNewLoad) {
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    EXPECT_FALSE(ads.RewardIsLoaded());
    live.Wait(1.1f);
    ASSERT_TRUE(ads.RewardIsLoaded());
    int rewards = 0, closes = 0, shows = 0;
    ads.AddOnCloseRewardAction([&] { ++closes; });
    ads.AddOnShowRewardAction([&] { ++shows; });

    ads.ShowReward([&] { ++rewards; });
    ads.ShowReward([&] { rewards += 100; });  // the first ad is showing: nothing
    EXPECT_EQ(shows, 1);
    live.Wait(1.0f);
    CloseAd();  // early: no reward
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads.RewardIsLoaded());
    live.Wait(1.1f);
    EXPECT_TRUE(ads.RewardIsLoaded());

    ads.ShowReward([&] { ++rewards; });
    live.Wait(5.1f);
    EXPECT_EQ(rewards, 1);
    CloseAd();
    EXPECT_EQ(closes, 2);
    live.Wait(1.1f);
    EXPECT_TRUE(ads.RewardIsLoaded());
}

// The ad front belongs to the engine: a new engine (a game started again) begins with
// none initialised and nothing loaded, whatever the one before had.
TEST_F(AdNetTest, ANewEngineStartsWithAnAdFrontOfItsOwn) {
    AdNet::Get().Init(config);
    live.Wait(1.1f);
    ASSERT_TRUE(AdNet::Get().RewardIsLoaded());
    AdNet* first = &AdNet::Get();
    {
        AppTest::LiveScene second;
        EXPECT_NE(&AdNet::Get(), first);
        EXPECT_FALSE(AdNet::Get().DidInit());
        EXPECT_FALSE(AdNet::Get().RewardIsLoaded());
    }
}

TEST_F(AdNetTest, AFailedLoadIsTriedAgainAfterItsWait) {
    Settings().fillRate = 0;
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    live.Wait(1.1f);
    EXPECT_FALSE(ads.RewardIsLoaded());
    int rewards = 0;
    ads.ShowReward([&] { ++rewards; });
    ads.ShowInterstitial();
    EXPECT_EQ(Overlay(), nullptr);

    // The first try again is 10 s after the failure; its load takes 1 s.
    Settings().fillRate = 1;
    live.Wait(9.5f);
    EXPECT_FALSE(ads.RewardIsLoaded());
    EXPECT_EQ(Requests(Platform::AdKind::Rewarded), 1);
    live.Wait(1.7f);
    EXPECT_TRUE(ads.RewardIsLoaded());
    EXPECT_TRUE(ads.GetInterstitial()->IsReady());
    EXPECT_EQ(Requests(Platform::AdKind::Rewarded), 2);
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdNetTest, OneLoadRunsAtATimePerKind) {
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    live.Wait(0.5f);
    // A second Init (the title visited again) and a reload while the first loads:
    // no second request, the first answer counts.
    ads.Init(config);
    ads.GetReward()->LoadAd();
    live.Wait(0.6f);
    EXPECT_TRUE(ads.RewardIsLoaded());
    EXPECT_EQ(Requests(Platform::AdKind::Rewarded), 1);
    EXPECT_EQ(Requests(Platform::AdKind::Interstitial), 1);
    // A loaded ad is kept by the next Init.
    ads.Init(config);
    EXPECT_TRUE(ads.RewardIsLoaded());
    EXPECT_EQ(Requests(Platform::AdKind::Rewarded), 1);
}

TEST_F(AdNetTest, NothingIsRequestedWithoutConsentAndADeclineIsNonPersonalised) {
    Platform::SimulatedConsent::StoreAnswer("");
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    ads.SetBanner();
    live.Wait(11.5f);
    for (auto kind : {Platform::AdKind::Banner, Platform::AdKind::Interstitial, Platform::AdKind::Rewarded})
        EXPECT_EQ(Requests(kind), 0);
    EXPECT_FALSE(ads.BannerIsShown());

    Platform::SimulatedConsent::StoreAnswer("declined");
    ads.ConsentChanged();
    ads.SetBanner();
    live.Wait(1.1f);
    bool nonPersonalised = false;
    EXPECT_EQ(Requests(Platform::AdKind::Rewarded, &nonPersonalised), 1);
    EXPECT_TRUE(nonPersonalised);
    EXPECT_EQ(Requests(Platform::AdKind::Banner, &nonPersonalised), 1);
    EXPECT_TRUE(nonPersonalised);
    EXPECT_TRUE(ads.BannerIsShown());

    Platform::SimulatedConsent::StoreAnswer("consented");
    ads.ConsentChanged();
    EXPECT_EQ(Requests(Platform::AdKind::Interstitial, &nonPersonalised), 2);
    EXPECT_FALSE(nonPersonalised);
}

// The waits between tries: 10 s doubling up to 5 minutes, back to 10 s when a load
// works or the network comes back (then the pending try is due at once).
TEST(AdRetryTest, WaitsGrowAndStartOver) {
    Ember::AdRetry retry;
    int loads = 0;
    float now = 0;
    const float expected[] = {10, 20, 40, 80, 160, 300, 300};
    for (float wait : expected) {
        retry.Failed(now, [&] { ++loads; });
        retry.Tick(now + wait - 0.1f);
        EXPECT_EQ(loads, 0) << "before a wait of " << wait;
        retry.Tick(now + wait);
        EXPECT_EQ(loads, 1) << "after a wait of " << wait;
        loads = 0;
        now += wait;
    }
    retry.Failed(now, [&] { ++loads; });
    retry.NetworkBack();
    retry.Tick(now);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(retry.NextWait(), Ember::AdRetry::kFirstWait);
    retry.Failed(now, [&] { ++loads; });
    retry.Reset();
    retry.Tick(now + 1000);
    EXPECT_EQ(loads, 1);
}

TEST_F(AdNetTest, TheInterstitialReloadsAfterItCloses) {
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    live.Wait(1.1f);
    int closes = 0;
    ads.AddOnCloseInterstitialAction([&] { ++closes; });
    ads.ShowInterstitial();
    CloseAd();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads.GetInterstitial()->IsReady());
    live.Wait(1.1f);
    EXPECT_TRUE(ads.GetInterstitial()->IsReady());
}

}  // namespace
