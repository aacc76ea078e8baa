// The small helpers of the room content: the notice that slides in and out, items
// taken from both rooms at once, and particle copies placed at an object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CoreTestSupport.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/UnitGetter.h"
#include "game/player/InfoMessage.h"
#include "game/player/ItemDiscarder.h"
#include "game/player/ParticleBurst.h"
#include "game/player/PositionParticle.h"
#include "platform/content/SceneFile.h"
#include "platform/ui/Group.h"

namespace {

using Platform::SceneObject;

// Runs three independent helpers and checks what they leave behind in the scene. The notice tests
// step through its slide and ripple times with Frames, which turns seconds into whole 60ths. The
// inventory test starts two complete rooms and lets a discarder in a third scene reach both. The
// particle test loads its scene from text, shows two copies of a template and waits until they
// have removed themselves.
void Frames(Platform::Engine& engine, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
}

class Notice : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    Notice() {
        SceneObject* root = NewScene()->CreateRoot("Info");
        info = root->AddComponent<Quince::InfoMessage>();
        info->message = root->CreateChild("Message");
        // Both the resting place and the place to return to; being other than 0, it shows a reset
        // to the origin as a failure.
        info->message->localPosition = {-150, 690, 0};
        info->message->SetActive(false);
        info->ring1 = root->CreateChild("Ring1");
        info->ring2 = root->CreateChild("Ring2");
    }
    // The fixture adds no Group itself, so this relies on the notice having provided one and is
    // read after ShowMessage.
    float Alpha(SceneObject* o) const { return o->GetComponent<Platform::Group>()->alpha; }
    Quince::InfoMessage* info = nullptr;
};

TEST_F(Notice, SlidesInStaysAndSlidesOutToWhereItStarted) {
    info->ShowMessage();
    // Checked before any frame runs: ShowMessage itself sets the starting state, so the notice
    // cannot flash at its resting place first.
    EXPECT_TRUE(info->message->ActiveSelf());
    EXPECT_FLOAT_EQ(info->message->localPosition.x, 50);  // 200 to the right
    EXPECT_FLOAT_EQ(Alpha(info->message), 0);
    EXPECT_FLOAT_EQ(info->ring1->localScale.x, 0);
    EXPECT_FLOAT_EQ(Alpha(info->ring2), 0.3f);

    Frames(engine, 1.05f);
    EXPECT_NEAR(info->message->localPosition.x, -150, 0.5f);
    EXPECT_NEAR(Alpha(info->message), 1, 1e-3);
    // Ring 1 is still growing here; it reaches full size only as it fades out.
    EXPECT_GT(info->ring1->localScale.x, 0.5f);
    Frames(engine, 1.3f);  // 2.35 s: both rings have rippled out
    EXPECT_NEAR(info->ring1->localScale.x, 1, 1e-3);
    EXPECT_NEAR(Alpha(info->ring1), 0, 1e-3);
    EXPECT_NEAR(Alpha(info->ring2), 0, 1e-3);
    Frames(engine, 3.9f);  // 6.25 s: still showing
    EXPECT_NEAR(info->message->localPosition.x, -150, 0.5f);
    EXPECT_NEAR(Alpha(info->message), 1, 1e-3);
    // 7.45 s in all.
    Frames(engine, 1.2f);  // past 7.3 s
    EXPECT_FALSE(info->IsShowing());
    EXPECT_FALSE(info->message->ActiveSelf());
    // The slide out moves the message away, so its x must be put back once it is hidden, or the
    // next showing would start from the wrong place.
    EXPECT_FLOAT_EQ(info->message->localPosition.x, -150);
}

TEST_F(Notice, ShownAgainMidwayItStillEndsWhereItStarted) {
    info->ShowMessage();
    Frames(engine, 0.5f);
    // The message is midway in its slide. The start must come from the remembered resting x, -150
    // + 200 = 50; taken from a midway x of, say, -50 it would be 150.
    info->ShowMessage();
    EXPECT_FLOAT_EQ(info->message->localPosition.x, 50);
    // 6.5 s after the second showing lies between the last still moment checked above, 6.25 s, and
    // the end at 7.3 s, so the third showing also interrupts a notice near its end.
    Frames(engine, 6.5f);
    info->ShowMessage();
    Frames(engine, 8);
    EXPECT_FALSE(info->message->ActiveSelf());
    EXPECT_FLOAT_EQ(info->message->localPosition.x, -150);
}

// Two rooms, room 2 hidden (its root inactive) as in the game scene.
class TwoInventories : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    EG::ItemMain* Room(const std::string& scene, std::vector<std::pair<std::string, int>> held) {
        SceneObject* root = NewScene(scene)->CreateRoot("EscGame");
        auto* main = root->AddComponent<EG::EscGameMain>();
        SceneObject* itemsObject = root->CreateChild("Items");
        auto* items = main->itemMain = itemsObject->AddComponent<EG::ItemMain>();
        itemsObject->AddComponent<EG::UnitGetter>()->unitRoot = itemsObject->CreateChild("Units");
        // Units exist only for the ids this room holds, so an id listed for discarding may be
        // unknown to one room or to both.
        for (auto& [id, amount] : held) {
            items->GetUnitRoot()->CreateChild("I__" + id)->AddComponent<EG::ItemUnit>();
            items->defaultItems.groups.emplace_back(id, amount);
        }
        main->Init();
        return items;
    }
};

TEST_F(TwoInventories, ListedItemsLeaveWhicheverRoomHoldsThem) {
    EG::ItemMain* room1 = Room("Room1Scene", {{"BingoCard", 2}, {"DriverPlus", 1}, {"Coin", 1}});
    EG::ItemMain* room2 = Room("Room2Scene", {{"DriverPlus", 1}, {"DriverMinus", 1}});
    // Hidden only after its Init, so its inventory is filled but the root is inactive when the
    // discarder looks for it.
    room2->GetEGMain()->GetObject()->SetActive(false);
    auto* discarder = NewScene("Host")->CreateRoot("Discarder")->AddComponent<Quince::ItemDiscarder>();
    // The list covers an amount above what is held, an item in both rooms, one in room 2 only and
    // one in neither, which must pass without effect.
    discarder->discardItems.groups = {{"BingoCard", 5}, {"DriverPlus", 1}, {"DriverMinus", 1}, {"Scissors", 1}};
    discarder->DiscardItem();
    EXPECT_EQ(room1->GetItemAmount("BingoCard"), 1) << "one unit, whatever the listed amount";
    EXPECT_EQ(room1->GetItemAmount("DriverPlus"), 0);
    EXPECT_EQ(room1->GetItemAmount("Coin"), 1);
    // The one listed DriverPlus is taken from each room, not just from the first that holds it.
    EXPECT_EQ(room2->GetItemAmount("DriverPlus"), 0);
    EXPECT_EQ(room2->GetItemAmount("DriverMinus"), 0);
}

TEST(ParticleAtObject, CopiesTheTemplateThereAndTheBurstRemovesItself) {
    CoreTest::CoreFixture fixture;
    // The template has a position of 300 and a scale of 2, so a copy that kept either would fail
    // the checks for 0 and 1 below. Lamp has no children of its own, so the ones counted there
    // later are the copies.
    const std::string text = R"(
scene: ParticleScene
objects:
  - name: Room
    children:
      - name: Sparkle
        active: false
        rect: { pos: [300, 300], size: [10, 10] }
        scale: 2
        components: [ ParticleBurst: { count: 6, lifetime: 0.5 } ]
      - name: Lamp
        rect: { pos: [-100, 40], size: [120, 120] }
        components: [ PositionParticle: { particlePrefab: ../Sparkle } ]
)";
    Platform::LoadContext context("ParticleScene.yaml");
    auto built = Platform::SceneFile::BuildFromText(text, context);
    // A failed load shows the first recorded problem; the empty check keeps the index from
    // reaching past the list.
    ASSERT_TRUE(built) << (context.Problems().empty() ? "" : context.Problems()[0].Text());
    Platform::Scene* scene = fixture.engine.Scenes().AddScene(std::move(built));
    SceneObject* lamp = scene->FindPath("Room/Lamp");
    auto* particle = lamp->GetComponent<Quince::PositionParticle>();

    SceneObject* first = particle->ShowParticle();
    SceneObject* second = particle->ShowParticle();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->Parent(), lamp);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FLOAT_EQ(first->localPosition.x, 0);
    EXPECT_FLOAT_EQ(first->localPosition.y, 0);
    EXPECT_FLOAT_EQ(first->localScale.x, 1);
    // One child for each particle of the template's count of 6.
    EXPECT_EQ(first->ChildCount(), 6);
    EXPECT_FALSE(scene->FindPath("Room/Sparkle")->ActiveSelf()) << "the template itself stays hidden";
    EXPECT_TRUE(first->GetComponent<Quince::ParticleBurst>()->IsPlaying());

    // 42 frames, past the lifetime of 0.5 s.
    Frames(fixture.engine, 0.7f);
    EXPECT_EQ(lamp->ChildCount(), 0) << "each burst removes its copy when done";
}

}  // namespace
