// The content check for table flags that no content names: values put in by template
// parameters count, item ids do not, and content without a room reports nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/flags/UnusedFlagSweep.h"
#include "platform/content/SceneFile.h"

namespace {

// Builds one scene from the text, lets the sweep see it and returns the texts of what Finish
// reports.
std::vector<std::string> Unused(const std::string& sceneText) {
    Platform::LoadContext built("test.yaml");
    auto scene = Platform::SceneFile::BuildFromText(sceneText, built);
    EXPECT_TRUE(scene) << (built.Problems().empty() ? "" : built.Problems().front().Text());
    Quince::UnusedFlagSweep sweep;
    // The expectation above does not stop the helper, so a scene that failed to build has to be
    // skipped here.
    if (scene) sweep.See(*scene);
    // A second context keeps problems from loading the scene out of the returned list.
    Platform::LoadContext problems("content");
    sweep.Finish(problems);
    std::vector<std::string> texts;
    for (const auto& problem : problems.Problems()) texts.push_back(problem.Text());
    return texts;
}

bool Names(const std::vector<std::string>& problems, const std::string& flag) {
    // The closing quote and space make the match exact: looking for a name ending in S1 does not
    // hit one ending in S10.
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find("flag '" + flag + "' ") != std::string::npos; });
}

}  // namespace

TEST(UnusedFlagSweep, ReportsTableFlagsThatNoContentNames) {
    const std::vector<std::string> problems = Unused(R"(
scene: Room
templates:
  Screw:
    params: { n: "1" }
    object:
      name: "Screw${n}"
      components:
        - FlagActiveGimmick: { factorFlags: { groups: [ { valueBoolL: "AttachScrewOnPictureS${n}", valueBoolR: false } ] } }
objects:
  - name: Flags
    components: [ FlagMain, DefaultFlag ]
  - name: Key
    components:
      - ItemObtainGimmick:
          obtainItems: { groups: [ { itemID: ScratchCard, amount: 1 } ] }
          obtainFlag: GetKey1
    children:
      - { template: Screw, with: { n: "2" } }
)");
    // Two flags of the table are named, GetKey1 directly and AttachScrewOnPictureS2 through the
    // template, so 247 remain.
    EXPECT_EQ(problems.size(), 249u - 2u);
    EXPECT_FALSE(Names(problems, "GetKey1"));
    EXPECT_FALSE(Names(problems, "AttachScrewOnPictureS2")) << "a value made from a template parameter counts";
    // The parameter's default of 1 is replaced by 2 where the template is used, so the S1 flag is
    // named nowhere.
    EXPECT_TRUE(Names(problems, "AttachScrewOnPictureS1"));
    EXPECT_TRUE(Names(problems, "ScratchCard")) << "an item id is not a flag";
    EXPECT_TRUE(Names(problems, "UnlockHintCoonnectionHole"));
}

// This scene has no flag table, so the sweep must stay silent and not report all 249 flags.
TEST(UnusedFlagSweep, ContentWithoutTheRoomsReportsNothing) {
    EXPECT_TRUE(Unused("scene: Plain\nobjects:\n  - name: Alone\n").empty());
}
