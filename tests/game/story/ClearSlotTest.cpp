// The clear screen marks the game's slot cleared. After a real game the entry
// defaults name the second room's slot (the game's slot plus two), so the mark must
// go back to the game's slot, the one the title's slot screen shows; a clear screen
// reached with a first-room slot marks that slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/slots/SlotPlayerData.h"
#include "core/CoreTestSupport.h"
#include "core/main/GameDefaults.h"
#include "game/story/ClearSceneInit.h"
#include "platform/content/SceneFile.h"

namespace {

void OpenClearScene(CoreTest::CoreFixture& fixture) {
    const std::string text = R"(
scene: ClearScene
objects:
  - name: Clear
    components: [ ClearSceneInit ]
)";
    Platform::LoadContext context("ClearScene.yaml");
    auto built = Platform::SceneFile::BuildFromText(text, context);
    ASSERT_TRUE(built) << (context.Problems().empty() ? "not built" : context.Problems()[0].Text());
    fixture.engine.Scenes().AddScene(std::move(built));
    fixture.engine.Frame(1 / 60.f);
}

TEST(ClearSlotTest, TheMarkGoesToTheSlotOfTheGameTheTitleChose) {
    struct Case {
        int entrySlot;  // the entry defaults when the clear screen opens
        int marked;
        int notMarked;
    };
    for (const Case& c : {Case{3, 1, 3}, Case{4, 2, 4}, Case{1, 1, 3}, Case{2, 2, 4}}) {
        SCOPED_TRACE("entry slot " + std::to_string(c.entrySlot));
        CoreTest::CoreFixture fixture;
        EG::GameDefaults::Set(false, c.entrySlot);
        OpenClearScene(fixture);
        Ember::SlotPlayerData players;
        EXPECT_TRUE(players.GetIsCleared(c.marked));
        EXPECT_FALSE(players.GetIsCleared(c.notMarked));
    }
}

}  // namespace
