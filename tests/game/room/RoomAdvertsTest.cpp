// The rooms' banner: the first load uses the placement the title stored (full width,
// adaptive height) and only later loads the smart size; hiding takes it off the
// screen, and without the title's start nothing is shown at all.
#include <gtest/gtest.h>

#include "app/ads/AdNet.h"
#include "app/ads/AdNetBanner.h"
#include "app/ads/AdNetConfig.h"
#include "game/room/RoomAdverts.h"
#include "platform/ads/SimulatedConsent.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Ember::AdNet;
using Platform::AdSize;
using Platform::SceneObject;

class RoomAdvertsTest : public ::testing::Test {
protected:
    ~RoomAdvertsTest() override { AdNet::Get().Reset(); }
    SceneObject* Strip() {
        for (SceneObject* root : live.scene->Roots())
            if (root->Name() == "AdBanner" && !root->IsDestroyed()) return root->FindChild("Strip");
        return nullptr;
    }
    void StartAsTheTitleDoes() {
        Platform::SimulatedConsent::StoreAnswer("consented");  // as after the consent scene
        AdNet::Get().Init(config);
        AdNet::Get().SetBannerTransform(AdSize::AdaptiveFullWidth(), Platform::AdPosition::Bottom);
    }

    AppTest::LiveScene live;
    Ember::AdNetConfig config;
};

TEST_F(RoomAdvertsTest, FirstBannerTakesTheTitlesPlacementLaterOnesTheSmartSize) {
    StartAsTheTitleDoes();
    const float screenWidth = live.engine.Screen().CanvasWidth();
    const float screenHeight = live.engine.Screen().CanvasHeight();

    Quince::RoomAdverts::ShowBanner();
    EXPECT_EQ(Strip(), nullptr);  // still loading
    live.Wait(1.1f);
    SceneObject* strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->rectSize.x, screenWidth);
    EXPECT_FLOAT_EQ(strip->rectSize.y, AdSize::AdaptiveFullWidth().height);
    // The position is the strip's centre measured from the screen's middle: a height of 1000 and a
    // strip of 100 would give -(1000 - 100) / 2 = -450.
    EXPECT_FLOAT_EQ(strip->localPosition.y, -(screenHeight - strip->rectSize.y) / 2);  // at the bottom

    Quince::RoomAdverts::ShowBanner();
    live.Wait(1.1f);
    strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->rectSize.x, screenWidth);
    EXPECT_FLOAT_EQ(strip->rectSize.y, AdSize::Smart().height);
    // If the two heights were equal, the check above could not tell the second placement from the
    // first.
    EXPECT_NE(AdSize::Smart().height, AdSize::AdaptiveFullWidth().height);

    Quince::RoomAdverts::HideBanner();
    live.Frames(2);
    EXPECT_EQ(Strip(), nullptr);
    EXPECT_FALSE(AdNet::Get().GetBanner()->HasBanner());
}

TEST_F(RoomAdvertsTest, WithoutTheTitlesStartNothingShowsAndNothingBreaks) {
    Quince::RoomAdverts::ShowBanner();
    Quince::RoomAdverts::ShowInterstitial();
    live.Wait(1.1f);
    EXPECT_EQ(Strip(), nullptr);
    Quince::RoomAdverts::HideBanner();
    EXPECT_FALSE(AdNet::Get().DidInit());
}

}  // namespace
