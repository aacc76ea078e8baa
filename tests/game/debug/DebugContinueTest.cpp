// The checkpoint preset: which labels ask for how many stages, and a switched-off
// preset or the start label write nothing.
#include <gtest/gtest.h>

#include "core/CoreTestSupport.h"
#include "core/flags/FlagMain.h"
#include "core/main/EscGameMain.h"
#include "game/debug/DebugContinue.h"
#include "game/flags/DefaultFlag.h"

namespace {

using Quince::DebugContinue;

// The stage count for a label is the number of steps applied from the start, so "〜穴開通まで" asks for
// the first two.
TEST(DebugContinue, LabelsSelectTheStagesUpToTheirOwn) {
    struct Case { std::string label; int stages; };
    const Case cases[] = {
        {"最初から", 0},
        {"〜隣の部屋の照明をつけるまで", 1},
        {"〜穴開通まで", 2},
        {"〜5×5の棚解除まで", 3},
        {"〜300円集めるまで", 8},
        {"〜2人で脱出まで", 9},
        {"どこか知らない所", 9},  // a label not in the list applies everything
        {"", 9},
    };
    for (const Case& c : cases) EXPECT_EQ(DebugContinue::StagesFor(c.label), c.stages) << c.label;
    // Ten labels cover 0 to 9 stages, because the start label takes an entry without adding a
    // stage.
    EXPECT_EQ(DebugContinue::savePointList9.size(), 10u);
}

class DebugContinueRoom : public ::testing::Test, public CoreTest::CoreFixture {
protected:
    // The preset is added after Init, so nothing is written until a test calls ContinueGame
    // itself.
    DebugContinueRoom() {
        Platform::SceneObject* root = NewScene("Room1Scene")->CreateRoot("EscGame");
        auto* main = root->AddComponent<EG::EscGameMain>();
        root->AddComponent<Quince::DefaultFlag>();
        flags = main->flagMain = root->AddComponent<EG::FlagMain>();
        main->Init();
        preset = root->AddComponent<DebugContinue>();
    }
    EG::FlagMain* flags = nullptr;
    DebugContinue* preset = nullptr;
};

TEST_F(DebugContinueRoom, WritesNothingWhenOffOrAtTheStart) {
    // The label asks for all nine stages, which leaves the switch as the only reason for writing
    // nothing.
    preset->savePoint = "〜2人で脱出まで";
    preset->useContinue = false;
    preset->ContinueGame();
    EXPECT_FALSE(flags->Read("GetKey1"));
    // Now the switch is on and the label asks for zero stages, so the two reasons are tested
    // apart.
    preset->useContinue = true;
    preset->savePoint = "最初から";
    preset->ContinueGame();
    EXPECT_FALSE(flags->Read("GetKey1"));
}

// Checks only the end state after all nine stages, where a later stage's value must stand over an
// earlier one for the same flag.
TEST_F(DebugContinueRoom, AllStagesLeaveTheLastStageValues) {
    preset->useContinue = true;
    preset->savePoint = "〜2人で脱出まで";
    preset->ContinueGame();
    EXPECT_TRUE(flags->Read("GetEnergyDrink"));
    EXPECT_EQ(flags->Read<std::string>("InsertCoins"), "3");
    EXPECT_EQ(flags->Read<std::string>("TestTube2_1"), "3");
    EXPECT_FALSE(flags->Read("AttachBoxRibbon"));
}

}  // namespace
