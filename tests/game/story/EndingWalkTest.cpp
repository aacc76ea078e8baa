// The ending's two figures walk where they move and stand where they stop: Haru walks
// in from 2.0 s to 2.5 s and stands again, the White Cat stays standing; after the talk
// both turn to walk off together. The walk only bobs the look below each figure, so
// the figures end where their moves take them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreTestSupport.h"
#include "game/player/LookAnimator.h"
#include "game/story/EndingMovieSceneInit.h"
#include "platform/content/SceneFile.h"

namespace {

using Platform::SceneObject;

void Frames(Platform::Engine& engine, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
}

class EndingWalkTest : public ::testing::Test {
protected:
    EndingWalkTest() {
        const std::string text = R"(
scene: EndingMovieScene
objects:
  - name: Ending
    components:
      - EndingMovieSceneInit: { player1: Cat, player2: Haru }
    children:
      - name: Haru
        rect: { pos: [-160, -330], size: [200, 300] }
        components: [ PlayerAnimation: { playerAnimators: [ Look#LookAnimator ] } ]
        children:
          - { name: Look, rect: { size: [200, 300] }, components: [ LookAnimator ] }
      - name: Cat
        rect: { pos: [140, -390], size: [200, 200] }
        components: [ PlayerAnimation: { playerAnimators: [ Look#LookAnimator ] } ]
        children:
          - { name: Look, rect: { size: [200, 200] }, components: [ LookAnimator ] }
)";
        Platform::LoadContext context("EndingMovieScene.yaml");
        auto built = Platform::SceneFile::BuildFromText(text, context);
        if (!built) {
            ADD_FAILURE() << (context.Problems().empty() ? "not built" : context.Problems()[0].Text());
            return;
        }
        scene = fixture.engine.Scenes().AddScene(std::move(built));
        haru = scene->FindPath("Ending/Haru");
        cat = scene->FindPath("Ending/Cat");
        init = scene->FindPath("Ending")->GetComponent<Quince::EndingMovieSceneInit>();
    }
    static bool Walking(SceneObject* figure) {
        return figure->FindChild("Look")->GetComponent<Quince::LookAnimator>()->GetBool(Quince::LookAnimator::kIsWalking);
    }

    CoreTest::CoreFixture fixture;
    Platform::Scene* scene = nullptr;
    SceneObject* haru = nullptr;
    SceneObject* cat = nullptr;
    Quince::EndingMovieSceneInit* init = nullptr;
};

TEST_F(EndingWalkTest, HaruWalksInFromTwoToTwoAndAHalfSecondsThenStands) {
    ASSERT_TRUE(scene && haru && cat && init);
    Frames(fixture.engine, 1.9f);
    EXPECT_FALSE(Walking(haru));
    Frames(fixture.engine, 0.3f);  // 2.2 s
    EXPECT_TRUE(Walking(haru));
    EXPECT_FALSE(Walking(cat));
    Frames(fixture.engine, 0.4f);  // 2.6 s
    EXPECT_FALSE(Walking(haru));
    EXPECT_NEAR(haru->localPosition.x, -160, 0.01f) << "100 to the left, then walked back in";
    EXPECT_NEAR(haru->FindChild("Look")->localPosition.y, 0, 0.01f) << "standing, the look is back in place";
}

TEST_F(EndingWalkTest, AfterTheTalkBothTurnAndWalkOffTogether) {
    ASSERT_TRUE(scene && haru && cat && init);
    Frames(fixture.engine, 3.0f);
    init->PlayMovie2();
    Frames(fixture.engine, 0.4f);
    EXPECT_FALSE(Walking(cat));
    Frames(fixture.engine, 0.2f);  // 0.6 s
    EXPECT_TRUE(Walking(cat));
    EXPECT_TRUE(Walking(haru));
    EXPECT_FLOAT_EQ(cat->localEuler.y, -180);
    Frames(fixture.engine, 3.0f);  // the 3 s walk is over: both are gone
    EXPECT_FALSE(cat->ActiveSelf());
    EXPECT_FALSE(haru->ActiveSelf());
    EXPECT_NEAR(cat->localPosition.x, 140 + 800, 0.01f);
    EXPECT_NEAR(haru->localPosition.x, -160 + 800, 0.01f);
}

}  // namespace
