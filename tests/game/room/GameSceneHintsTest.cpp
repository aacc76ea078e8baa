// The game scene's initialiser owns the unlocked-hint list of the visit: once it
// starts, the hint screens of both rooms reach that list (and not one of a scene
// that ran before), and what either room adds is what the initialiser lists.
#include <gtest/gtest.h>

#include "game/hints/UnlockedHintHost.h"
#include "game/hints/UnlockedHintList.h"
#include "game/room/GameSceneInit.h"
#include "platform/scene/Scene.h"
#include "tests/app/AppTestSupport.h"

namespace {

TEST(GameSceneHints, TheHostsListIsTheOneTheHintScreensUseForTheVisit) {
    AppTest::LiveScene live;
    // A room played on its own before: its list must not serve the game scene.
    auto* earlier = live.layer->CreateChild("SoloRoom")->AddComponent<Quince::UnlockedHintHost>();
    earlier->list.AddUnlockedHint("Stale");
    ASSERT_EQ(Quince::UnlockedHintList::Current(), &earlier->list);

    Platform::SceneObject* host = live.layer->CreateChild("Game");
    auto* game = host->AddComponent<Quince::GameSceneInit>();
    Quince::UnlockedHintList* current = Quince::UnlockedHintList::Current();
    ASSERT_NE(current, nullptr);
    EXPECT_NE(current, &earlier->list);
    EXPECT_FALSE(current->Contains("Stale"));

    current->AddUnlockedHint("Door");  // as room 1's hint screen does
    game->AddUnlockedHint("Box");      // as the game's own operation does
    EXPECT_EQ(game->GetUnlockedHintList(), (std::vector<std::string>{"Door", "Box"}));
    EXPECT_TRUE(current->Contains("Box"));

    // Leaving the game scene ends the visit's list.
    Platform::SceneLifecycle::Destroy(host);
    Platform::SceneLifecycle::FlushDestroyed();
    EXPECT_EQ(Quince::UnlockedHintList::Current(), nullptr);
}

}  // namespace
