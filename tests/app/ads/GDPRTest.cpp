// The consent flow of the first scene and the title after it: the title is built while
// the consent service answers and comes in when the flow ends; a flow that waits for
// the player's form, or is left early, holds no half-loaded title.
#include <gtest/gtest.h>

#include "app/ads/GDPR.h"
#include "platform/ads/AdNetworkSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "tests/app/AppTestSupport.h"

namespace {

using Ember::GDPR;

// A GDPR component on the layer of a live scene, driven through the engine's own scene manager.
// The scene starts as "Test", so Active() tells whether the title has come in, while `built` tells
// whether it was made.
class GDPRTest : public ::testing::Test {
protected:
    GDPRTest() {
        // The name is noted before the factory decides whether to build, so a build that returns
        // null still counts as a try in `built`.
        live.engine.Scenes().SetFactory([this](const std::string& name) -> std::unique_ptr<Platform::Scene> {
            built.push_back(name);
            if (name == failing) return nullptr;
            return std::make_unique<Platform::Scene>(name);
        });
        gdpr = live.layer->AddComponent<GDPR>();
    }
    std::string Active() {
        Platform::Scene* scene = live.engine.Scenes().ActiveScene();
        return scene ? scene->Name() : "";
    }
    // A form that is already destroyed counts as no form, even while it still stands among the
    // roots.
    Platform::SceneObject* Form() {
        for (Platform::SceneObject* root : live.scene->Roots())
            if (root->Name() == "ConsentForm" && !root->IsDestroyed()) return root;
        return nullptr;
    }

    AppTest::LiveScene live;
    std::vector<std::string> built;
    std::string failing;
    GDPR* gdpr = nullptr;
};

TEST_F(GDPRTest, TheTitleIsBuiltWhileTheConsentServiceAnswersAndComesInAfter) {
    gdpr->ShowGDPRWindow();
    // Two frames are about 0.03 s, long enough for the build to happen and too short for the
    // consent service to answer.
    live.Frames(2);
    EXPECT_EQ(built, std::vector<std::string>{GDPR::kTitleSceneName}) << "built during the wait";
    EXPECT_EQ(Active(), "Test") << "not shown before the answer";
    // 0.3 s is 18 frames of 1/60 s, enough for the answer and the scene change.
    live.Wait(0.3f);
    EXPECT_EQ(Active(), GDPR::kTitleSceneName);
    EXPECT_EQ(built.size(), 1u) << "the title built during the wait is the one shown";
    EXPECT_FALSE(live.engine.Scenes().IsLoading());
}

TEST_F(GDPRTest, AFormForThePlayerHoldsNoTitleAndTheTitleFollowsTheAnswer) {
    // Set before the flow starts, so that this answer asks for a form.
    dynamic_cast<Platform::SimulatedAdNetwork&>(live.engine.Ads()).Settings().consentFormRequired = true;
    gdpr->ShowGDPRWindow();
    live.Wait(0.3f);
    ASSERT_NE(Form(), nullptr);
    EXPECT_FALSE(live.engine.Scenes().IsLoading()) << "the game stays still while the player reads the form";
    // A tap runs one frame for the press and one for the release; the two frames after it let the
    // title load.
    live.Tap(*Form()->FindPath("Card/Consent"));
    live.Frames(2);
    EXPECT_EQ(Active(), GDPR::kTitleSceneName);
}

TEST_F(GDPRTest, AFlowLeftEarlyDropsTheTitleItBuilt) {
    gdpr->ShowGDPRWindow();
    live.Frames(2);
    // The scene is left after the title was built but before the answer came, so a finished title
    // is waiting at this point.
    live.engine.Scenes().LoadScene("Other");
    live.Frames(1);
    ASSERT_EQ(Active(), "Other");
    EXPECT_FALSE(live.engine.Scenes().IsLoading());
    live.Wait(0.3f);
    EXPECT_EQ(Active(), "Other") << "the answer after the scene was left loads nothing";
    // The order shows the title built first and "Other" after it; a third entry would mean that
    // the late answer had built the title again.
    EXPECT_EQ(built, (std::vector<std::string>{GDPR::kTitleSceneName, "Other"}));
}

TEST_F(GDPRTest, ATitleThatCannotBeBuiltIsTriedOnce) {
    failing = GDPR::kTitleSceneName;
    gdpr->ShowGDPRWindow();
    // The wait goes past the consent answer, when a flow without a title in hand could ask for it
    // a second time; the single entry in `built` shows that it does not.
    live.Wait(0.3f);
    EXPECT_EQ(Active(), "Test");
    EXPECT_EQ(built, std::vector<std::string>{GDPR::kTitleSceneName});
}

}  // namespace
