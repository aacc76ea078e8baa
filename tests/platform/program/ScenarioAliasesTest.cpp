#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testkit/platform/ScenarioRunner.h"
#include "platform/audio/headless/SilentAudio.h"
#include "TestFolder.h"

using namespace Platform;

namespace {

// The words of every note-words line, as the command received them.
std::vector<std::vector<std::string>> g_notedWords;

void RegisterNoteWords() {
    ScenarioRunner::Register("note-words", [](ScenarioRunner&, const ScenarioLine& l, std::string&) {
        g_notedWords.emplace_back(l.args.begin() + 1, l.args.end());
        return true;
    });
}

}  // namespace

// An alias stands for its text in every later line, in the parts included after it
// and in the words of an if; ${lang} is the run's language and $$ a dollar. The
// anchors of include are matched as the part's lines are written.
TEST(ScenarioAliasesTest, NamesStandForTheirTextInLaterLinesAndIncludedParts) {
    const std::string folder = UniqueTestFolder("scenario_aliases").string();
    std::filesystem::create_directories(folder + "/parts");
    std::ofstream(folder + "/parts/part.inc") << "note-words skipped\nnote-words \"$S:/Scene\" end\n"
                                                 "alias S Replaced\n";
    RegisterNoteWords();
    g_notedWords.clear();
    SessionSettings settings;
    settings.language = "ja";
    Session session(settings, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    const int code = runner.RunText("alias S FlowFirstScene\nalias Shot shot_${lang}\n"
                                    "note-words $S ${S}:/x $Shot.png a$$b\nstart $S\n"
                                    "include parts/part.inc from \"note-words \\\"$S:/Scene\"\n"
                                    "note-words $S\nif expect-scene FlowFirstScene then note-words ${lang}\n",
                                    folder + "/main.scn");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0) << printed;
    EXPECT_EQ(g_notedWords, (std::vector<std::vector<std::string>>{
                                {"FlowFirstScene", "FlowFirstScene:/x", "shot_ja.png", "a$b"},
                                {"FlowFirstScene:/Scene", "end"},
                                {"Replaced"},
                                {"ja"}}));
    std::filesystem::remove_all(folder);
}

// A name that was never given, a '$' that starts no name, and a bad alias line fail
// with the file and line; a new script forgets the names of the one before.
TEST(ScenarioAliasesTest, UnknownNamesAndBadAliasesFailTheirLine) {
    const struct { const char* script; const char* said; } cases[] = {
        {"alias A x\nnote-words $B/y\n", "aliases.scn:2: note-words $B/y\n  unknown alias $B"},
        {"note-words ${A\n", "aliases.scn:1: note-words ${A\n  a '$' in '${A' starts no name"},
        {"note-words 5$\n", "a '$' in '5$' starts no name"},
        {"note-words $1\n", "a '$' in '$1' starts no name"},
        {"alias 1A x\n", "aliases.scn:1: alias 1A x\n  an alias name is letters, digits and '_'"},
        {"alias lang x\n", "the name lang is the language of the run"},
        {"alias A\n", "usage: alias <name> <text>"},
        {"include $Nowhere.inc\n", "aliases.scn:1: include $Nowhere.inc\n  unknown alias $Nowhere"},
    };
    RegisterNoteWords();
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    ASSERT_EQ(runner.RunText("alias A kept\n", "first.scn"), 0);
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runner.RunText(c.script, "aliases.scn"), 1) << c.script;
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_NE(printed.find(c.said), std::string::npos) << printed;
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(runner.RunText("note-words $A\n", "second.scn"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown alias $A"), std::string::npos);
}
