// expect-text-id against the real rooms: the message of the key under the pillow is
// checked by its table and id in both languages, and a wrong id, another table's text,
// a missing table or a hint page out of range fail with what was wanted and found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "testkit/platform/ScenarioRunner.h"
#include "platform/program/Session.h"
#include "platform/audio/headless/SilentAudio.h"
#include "TestFolder.h"

namespace {

// Scene name, colon, then the object path. The closing slash lets child names be appended
// directly, and kLine below relies on this constant being initialised first.
const std::string kRoom1 = "Room1Scene:/Room/Canvas/EscGameRoot/EscGame/";
const std::string kLine = kRoom1 + "Message/Line";

// The parameter is the language code the session is started in.
class TextScenarioCommands : public testing::TestWithParam<std::string> {};

TEST_P(TextScenarioCommands, TheShownTextIsCheckedByIdInTheGamesLanguage) {
    const std::string language = GetParam();
    const std::filesystem::path folder = UniqueTestFolder("text-id");
    std::ofstream(folder / "Preferences.json") << R"({"ShowTips":1})";  // the tips were seen before
    Platform::SessionSettings settings;
    settings.dataDir = folder.string();
    // The language comes from the settings, as the script has no lang line.
    settings.language = language;
    Platform::Session session(settings, [] { return std::make_unique<Platform::SilentAudio>(); });
    Platform::ScenarioRunner runner(session);
    // Captured so that a failing script's output can be shown in the assertion message, which is
    // evaluated only on failure.
    testing::internal::CaptureStderr();
    // The alias makes $V stand for the long path to the views. The taps go left to the bed, to the
    // pillow, move it and take the key; the line is read 1.5 s later.
    ASSERT_EQ(runner.RunText("offline true\ngame-entry new 1\nstart GameScene\nwait 4\n"
                             "alias V " + kRoom1 + "MainViewer/Views\ntap $V/MoveButtons/Left\n"
                             "tap $V/Units/V__Bed/VM__Pillow\ntap $V/Units/V__Pillow/SW__Pillow\n"
                             "tap $V/Units/V__Pillow/IO__Key1\nwait 1.5\n"
                             "expect-text-id " + kLine + " texts/room1/get_key1.yaml 1\n",
                             "play.scn"),
              0)
        << testing::internal::GetCapturedStderr();
    // Ends the capture on the passing path; the loop below cannot start another while one is open.
    testing::internal::GetCapturedStderr();

    const std::string shown = language == "ja" ? "まくらの下に鍵があったにゃ！" : "There was a key under the pillow!";
    const std::string other = language == "ja" ? "工具箱に鍵がかかってるにゃ。" : "The toolbox is locked.";
    // Each line fails for a different reason. Hint page 4 is refused as out of range, while page 1
    // exists and fails only on comparison with the shown message. The path ending in Message names
    // the parent of the text object, so there is no text to compare.
    const struct { std::string line, said; } cases[] = {
        {"expect-text-id " + kLine + " texts/room1/get_key1.yaml 2",
         "the text table texts/room1/get_key1.yaml has no id '2'"},
        {"expect-text-id " + kLine + " texts/room1/toolbox_locked.yaml 1",
         "expected texts/room1/toolbox_locked.yaml id 1 (" + language + ") \"" + other + "\", found \"" + shown + "\""},
        {"expect-text-id " + kLine + " texts/room1/no_such_table.yaml 1",
         "the text table texts/room1/no_such_table.yaml cannot be read"},
        {"expect-text-id " + kLine + " hints/room1/get_key1.yaml 4", "the hint hints/room1/get_key1.yaml has pages 1 to 3, not '4'"},
        {"expect-text-id " + kLine + " hints/room1/get_key1.yaml 1", "expected hints/room1/get_key1.yaml page 1"},
        {"expect-text-id " + kRoom1 + "Message texts/room1/get_key1.yaml 1", "expected a text on " + kRoom1 + "Message"},
        {"expect-text-id " + kLine + " texts/room1/get_key1.yaml", "usage: expect-text-id <object path> <text table> <id>"},
    };
    // The checks only read the screen, so all cases share the one room and its message.
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner.RunText(c.line + "\n", "check.scn"), 1) << c.line;
        const std::string printed = testing::internal::GetCapturedStderr();
        // Every script is a single line, so the report starts with check.scn:1 and the command,
        // followed by the reason on an indented line.
        EXPECT_NE(printed.find("check.scn:1: " + c.line + "\n  " + c.said), std::string::npos) << printed;
    }
    // Stopped before its data folder is deleted.
    session.Stop();
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextScenarioCommands, testing::Values("en", "ja"));

}  // namespace
