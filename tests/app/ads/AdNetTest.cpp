// The app's ad entities on the simulated network: a closed ad is followed by a new
// load (and only once it has loaded is a reward ready again), a failed load is not
// retried until the next Init, and an answer for a load that was replaced is dropped.
#include <gtest/gtest.h>

#include "app/ads/AdNet.h"
#include "app/ads/AdNetConfig.h"
#include "app/ads/AdNetInterstitial.h"
#include "app/ads/AdNetReward.h"
#include "platform/ads/AdNetworkSettings.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Ember::AdNet;
using Platform::AdNetworkSettings;

class AdNetTest : public ::testing::Test {
protected:
    AdNetTest() {
        AdNetworkSettings::Current() = {};
        config.unitID_AND_BN = "bn";
        config.unitID_AND_IS = "is";
        config.unitID_AND_RW = "rw";
    }
    ~AdNetTest() override {
        AdNet::Get().Reset();
        AdNetworkSettings::Current() = {};
    }
    Platform::SceneObject* Overlay() {
        for (Platform::SceneObject* root : live.scene->Roots())
            if (root->Name() == "AdOverlay" && !root->IsDestroyed()) return root;
        return nullptr;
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

TEST_F(AdNetTest, AFailedLoadIsNotRetriedUntilTheNextInit) {
    AdNetworkSettings::Current().fillRate = 0;
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    live.Wait(1.1f);
    EXPECT_FALSE(ads.RewardIsLoaded());
    int rewards = 0;
    ads.ShowReward([&] { ++rewards; });
    ads.ShowInterstitial();
    EXPECT_EQ(Overlay(), nullptr);

    AdNetworkSettings::Current().fillRate = 1;
    live.Wait(5.0f);
    EXPECT_FALSE(ads.RewardIsLoaded());
    EXPECT_FALSE(ads.GetInterstitial()->IsReady());

    ads.Init(config);  // the next visit of the title
    live.Wait(1.1f);
    EXPECT_TRUE(ads.RewardIsLoaded());
    EXPECT_TRUE(ads.GetInterstitial()->IsReady());
    EXPECT_EQ(rewards, 0);
}

TEST_F(AdNetTest, AnAnswerForAReplacedLoadIsDropped) {
    AdNet& ads = AdNet::Get();
    ads.Init(config);
    live.Wait(0.5f);
    // A second Init while the first loads: the first answer (at 1.0 s) is stale.
    ads.Init(config);
    live.Wait(0.6f);
    EXPECT_FALSE(ads.RewardIsLoaded());
    live.Wait(0.5f);
    EXPECT_TRUE(ads.RewardIsLoaded());

    // The same within one entity: a reload while a load runs.
    ads.GetReward()->LoadAd();
    live.Wait(0.5f);
    ads.GetReward()->LoadAd();
    live.Wait(0.6f);
    EXPECT_FALSE(ads.RewardIsLoaded());
    live.Wait(0.5f);
    EXPECT_TRUE(ads.RewardIsLoaded());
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
