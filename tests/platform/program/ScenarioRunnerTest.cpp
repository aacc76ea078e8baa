/*
 * Runs small scenario scripts through ScenarioRunner and checks the exit code together with the
 * text printed to stderr. A Session carries the settings and the audio factory, and a runner built
 * on it starts engines as scripts ask. One runner takes several scripts in turn, also after one
 * has failed. RunText gives 0 when the script passes and 1 when a line fails, while RunFile gives
 * 2 for a script it cannot read. Scripts that include others are written to a test folder first,
 * because includes are looked up on disk. One further test covers the parsing of the program's
 * command line.
 */
#include <gtest/gtest.h>

#include "TestFolder.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/audio/headless/SilentAudio.h"
#include "testkit/platform/ScenarioRunner.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace Platform;

// Splits on spaces while keeping quoted stretches whole, so a # opens a comment only outside
// quotes.
TEST(ScenarioRunnerTest, TokenizeKeepsQuotedWordsAndDropsComments) {
    EXPECT_EQ(ScenarioRunner::Tokenize("expect-text A:/b \"two words\" # note"),
              (std::vector<std::string>{"expect-text", "A:/b", "two words"}));
    // Without the C++ escapes the last word reads "a \"b\" # c": the backslashed quotes stay as
    // characters of the word and do not close it.
    EXPECT_EQ(ScenarioRunner::Tokenize("expect-flag Note \"a \\\"b\\\" # c\""),
              (std::vector<std::string>{"expect-flag", "Note", "a \"b\" # c"}));
    // An empty pair of quotes still counts as a word. If it were dropped, the command would
    // receive two words, not three.
    EXPECT_EQ(ScenarioRunner::Tokenize("expect-text A:/b \"\""), (std::vector<std::string>{"expect-text", "A:/b", ""}));
    EXPECT_TRUE(ScenarioRunner::Tokenize("   # only a comment").empty());
}

TEST(ScenarioRunnerTest, FailedExpectationExitsOneWithLineAndWhatWasFound) {
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    // googletest holds one stderr capture at a time, so each one is fetched before the next
    // begins. Fetching before the expectations also lets their failure messages show the text.
    testing::internal::CaptureStderr();
    int code = runner.RunText("start FlowFirstScene\nexpect-scene FlowFirstScene\nexpect-scene TitleScene\nwait 1\n", "wrong.scn");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(printed.find("wrong.scn:3: expect-scene TitleScene"), std::string::npos) << printed;
    EXPECT_NE(printed.find("expected scene TitleScene to be loaded, found FlowFirstScene"), std::string::npos) << printed;
}

// The ad network's settings belong to the session: what `ads` set holds for the
// network of every engine the session starts, a restarted one too.
TEST(ScenarioRunnerTest, AdSettingsOutliveARestart) {
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    // The ads lines come before start, when this script has no engine yet, so the values have to
    // be kept somewhere that outlives engines. The ASSERT also guards the use of GetEngine()
    // below.
    ASSERT_EQ(runner.RunText("ads fill 0.25\nads consent-form true\nstart FlowFirstScene\nrestart FlowFirstScene\n"), 0);
    auto& network = dynamic_cast<SimulatedAdNetwork&>(runner.GetEngine()->Ads());
    // Compares addresses: the network must read the session's own settings object, since a copy
    // would hold equal values yet miss later changes.
    EXPECT_EQ(&network.Settings(), &session.AdSettings());
    EXPECT_FLOAT_EQ(network.Settings().fillRate, 0.25f);
    EXPECT_TRUE(network.Settings().consentFormRequired);
}

TEST(ScenarioRunnerTest, UnknownCommandAndMissingObjectFail) {
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    // No scene is started here, so the unknown word is reported without needing an engine.
    EXPECT_EQ(runner.RunText("jump high\n"), 1);
    EXPECT_EQ(runner.RunText("start FlowFirstScene\ntap FlowFirstScene:/Scene/Nothing\n"), 1);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("unknown command 'jump'"), std::string::npos);
    EXPECT_NE(printed.find("no object FlowFirstScene:/Scene/Nothing"), std::string::npos);
}

TEST(ScenarioRunnerTest, IncludedScriptsRunInPlaceAndReportTheirOwnLines) {
    const std::string folder = UniqueTestFolder("scenario_include").string();
    std::filesystem::create_directories(folder + "/parts");
    // second.inc is named without its folder, so it is found only if names are resolved from
    // parts, where first.inc lies, and not from the main script's folder.
    std::ofstream(folder + "/parts/first.inc") << "expect-scene FlowFirstScene\ninclude second.inc\n";
    std::ofstream(folder + "/parts/second.inc") << "wait 0.1\nexpect-scene TitleScene\n";
    // This part includes itself; only a limit on nesting brings the run to an end.
    std::ofstream(folder + "/parts/loop.inc") << "include loop.inc\n";
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    // The include names are relative to the including script's folder.
    int failed = runner.RunText("start FlowFirstScene\ninclude parts/first.inc\n", folder + "/main.scn");
    int looped = runner.RunText("include parts/loop.inc\n", folder + "/loop.scn");
    int missing = runner.RunText("include parts/none.inc\n", folder + "/missing.scn");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(failed, 1);
    EXPECT_NE(printed.find("parts/second.inc:2: expect-scene TitleScene"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("main.scn:2:"), std::string::npos) << "the failure is reported once, where it is\n" << printed;
    EXPECT_EQ(looped, 1);
    EXPECT_NE(printed.find("includes nest deeper than"), std::string::npos) << printed;
    EXPECT_EQ(missing, 1);
    EXPECT_NE(printed.find("parts/none.inc cannot be read"), std::string::npos) << printed;
}

TEST(ScenarioRunnerTest, IncludeFromUntilRunsOnlyThatStretchAndIfRunsItsActionOnlyWhenItsTestPasses) {
    const std::string folder = UniqueTestFolder("scenario_stretch").string();
    std::ofstream(folder + "/part.inc") << "expect-scene TitleScene\n# here\nwait 0.1\n  expect-scene FlowFirstScene\n"
                                           "# there\nexpect-scene TitleScene\n";
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    const int stretch = runner.RunText("start FlowFirstScene\ninclude part.inc from \"# here\" until \"# there\"\n"
                                       "include part.inc from \"expect-scene Flow\" until \"# there\"\n",
                                       folder + "/main.scn");
    // An anchor that matches nothing is an error. Were it ignored, a part whose marker had been
    // renamed would silently run the wrong stretch or none.
    const int stale = runner.RunText("start FlowFirstScene\ninclude part.inc from \"# gone\"\n", folder + "/stale.scn");
    const int guarded = runner.RunText("start FlowFirstScene\nif expect-scene TitleScene then expect-scene TitleScene\n"
                                       "if expect-scene FlowFirstScene then expect-scene TitleScene\n",
                                       folder + "/if.scn");
    const int badIf = runner.RunText("if expect-scene TitleScene\n", folder + "/bad.scn");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(stretch, 0) << printed;
    EXPECT_EQ(stale, 1);
    EXPECT_NE(printed.find("no line beginning with \"# gone\""), std::string::npos) << printed;
    EXPECT_EQ(guarded, 1);
    EXPECT_NE(printed.find("if.scn:3:"), std::string::npos) << "only the action that ran fails\n" << printed;
    EXPECT_EQ(printed.find("if.scn:2:"), std::string::npos) << printed;
    EXPECT_EQ(badIf, 1);
    EXPECT_NE(printed.find("usage: if <command...> then <command...>"), std::string::npos) << printed;
}

// The data folder left at each moment of a quit sweep, as the continue part finds it.
static std::vector<std::vector<std::string>> g_continuedFolders;

TEST(ScenarioRunnerTest, QuitSweepContinuesEveryDifferentFolderLeftOnceAndNamesTheMomentThatFails) {
    const std::string folder = UniqueTestFolder("scenario_quit_sweep").string();
    SessionSettings settings;
    // The sweep works on the session's data folder, so the test gives it one of its own inside the
    // test folder.
    settings.dataDir = folder + "/data";
    std::filesystem::create_directories(settings.dataDir);
    // Register is called on the class, not on a runner, so a command can outlast this test. The
    // lambdas therefore capture no locals and ask the runner they are handed for the data folder.
    ScenarioRunner::Register("write-data", [](ScenarioRunner& r, const ScenarioLine& l, std::string&) {
        std::ofstream(r.GetSession().Settings().dataDir + "/" + l.args[1]) << l.args[1];
        return true;
    });
    ScenarioRunner::Register("note-data", [](ScenarioRunner& r, const ScenarioLine&, std::string&) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(r.GetSession().Settings().dataDir))
            names.push_back(entry.path().filename().string());
        // directory_iterator promises no order, and the expected lists need a fixed one.
        std::sort(names.begin(), names.end());
        g_continuedFolders.push_back(names);
        return true;
    });
    std::ofstream(folder + "/continue.inc") << "start FlowFirstScene\nnote-data\n";
    std::ofstream(folder + "/fails.inc") << "start FlowFirstScene\nexpect-scene TitleScene\n";
    Session session(settings, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    // Moments fall at 0.25, 0.5, 0.75 and 1.0 s. File a is written after the second and b after
    // the fourth, so the first two moments leave an empty folder and the last two leave one
    // holding a: four moments, two different folders, two continues.
    const int swept = runner.RunText("start FlowFirstScene\nquit-sweep begin 0.25\nwait 0.5\nwrite-data a\nwait 0.5\n"
                                     "write-data b\nquit-sweep end continue.inc\n",
                                     folder + "/sweep.scn");
    // Moments fall at 0.5 and 1.0 s with no write-data between them, and the failure is named by
    // the earlier one, +0.50. It also points to the line inside fails.inc.
    const int failed = runner.RunText("start FlowFirstScene\nquit-sweep begin 0.5\nwait 1\nquit-sweep end fails.inc\n",
                                      folder + "/failed.scn");
    // Closing a sweep that was never opened fails its line.
    const int unopened = runner.RunText("quit-sweep end continue.inc\n", folder + "/unopened.scn");
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(swept, 0) << printed;
    EXPECT_NE(printed.find("4 moments over 1.00 s left 2 different data folders"), std::string::npos) << printed;
    // Each continue finds the folder as it was: b was written after the last moment.
    EXPECT_EQ(g_continuedFolders, (std::vector<std::vector<std::string>>{{}, {"a"}}));
    EXPECT_EQ(failed, 1);
    EXPECT_NE(printed.find("fails.inc:2: expect-scene TitleScene"), std::string::npos) << printed;
    EXPECT_NE(printed.find("the game left at +0.50"), std::string::npos) << printed;
    EXPECT_EQ(unopened, 1);
    EXPECT_NE(printed.find("no quit sweep is running"), std::string::npos) << printed;
}

TEST(ProgramOptionsTest, BadValuesAreRefusedWithAClearLine) {
    // args begins with the program's name, as argv does, but has no null pointer at its end, so
    // Parse must stay within the count it is given.
    struct Case {
        std::vector<const char*> args;
        const char* error;
    };
    // "10x10" has the right form and is still refused, so the size is checked as well as the
    // shape. "--script" fails here because "--headless" is absent, and "--data-dir" because it is
    // the last word.
    const Case kCases[] = {
        {{"tworooms", "--lang", "fr"}, "--lang takes ja or en, not 'fr'"},
        {{"tworooms", "--screen", "1080"}, "--screen takes WIDTHxHEIGHT"},
        {{"tworooms", "--screen", "10x10"}, "--screen takes WIDTHxHEIGHT"},
        {{"tworooms", "--data-dir"}, "--data-dir needs a value"},
        {{"tworooms", "--script", "a.scn"}, "--script runs headless"},
        {{"tworooms", "--bogus"}, "unknown option '--bogus'"},
    };
    for (const Case& c : kCases) {
        std::string error;
        EXPECT_FALSE(ProgramOptions::Parse(static_cast<int>(c.args.size()), c.args.data(), error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    const char* good[] = {"tworooms", "--headless", "--screen", "1080x2160", "--lang", "ja", "--offline"};
    // The 7 is the number of words in good, counted by hand; change both together, or the last
    // option goes unparsed. In 1080x2160 the second number is the height.
    auto options = ProgramOptions::Parse(7, good, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->screenHeight, 2160);
    EXPECT_TRUE(options->offline);
}

// Words a command cannot act on (numbers not finite, negative, beyond what it takes or
// not whole where a count is wanted; a word outside a command's choices; a name that
// is no plain name) fail the line that holds them, naming the command and what it
// takes, before anything is played.
TEST(ScenarioRunnerTest, ArgumentsACommandDoesNotTakeFailTheirLine) {
    // The second text is only a part of the message, so some rows check just the refused word.
    // strtod would accept nan, inf and 0x10 and would read 1.5s as 1.5, so these rows hold the
    // parser to plain decimal numbers that fill the whole word.
    const struct { const char* line; const char* said; } cases[] = {
        {"wait 1e30", "wait takes seconds from 0 to 86400, not '1e30'"},
        {"wait nan", "not 'nan'"},
        {"wait inf", "not 'inf'"},
        {"wait -0.5", "not '-0.5'"},
        {"wait 0x10", "not '0x10'"},
        {"wait 1.5s", "not '1.5s'"},
        {"frames 99999999999999999999", "frames takes a whole count from 0 to 5184000"},
        {"frames 2.5", "not '2.5'"},
        {"frames -1", "not '-1'"},
        {"hold FlowFirstScene:/Scene 1e39", "hold takes seconds"},
        {"tap-at 10 1e300", "tap-at takes screen pixels from -1000000 to 1000000, not '1e300'"},
        {"drag FlowFirstScene:/Scene nan 3", "drag takes screen pixels"},
        {"ads fill 1.5", "ads fill takes a fill rate from 0 to 1, not '1.5'"},
        {"ads load-seconds -inf", "ads load-seconds takes seconds from 0 to 86400, not '-inf'"},
        {"ads consent-form yes", "ads consent-form takes true|false, not 'yes'"},
        {"expect-active FlowFirstScene:/Scene 1", "expect-active takes true|false, not '1'"},
        {"disk half", "disk takes full|ok, not 'half'"},
        {"quit-sweep begin 0", "quit-sweep begin takes more than 0 seconds"},
        {"quit-sweep pause 1", "quit-sweep takes begin|end, not 'pause'"},
        {"save-file 1 ../FlagData garbage", "save-file takes a name of letters and digits, not '../FlagData'"},
        {"monkey -3 1", "monkey takes taps from 0 to 100000000, not '-3'"},
        {"expect-item 1 key 1.5", "expect-item takes an amount from -2147483648 to 2147483647, not '1.5'"},
        {"game-entry resume 1", "game-entry takes new|continue, not 'resume'"},
        {"expect-ads requests popup 1", "expect-ads requests takes banner|interstitial|rewarded, not 'popup'"},
        {"ads-consent maybe", "ads-consent takes none|consented|declined|not-required, not 'maybe'"},
    };
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const int code = runner.RunText(std::string("start FlowFirstScene\n") + c.line + "\n", "values.scn");
        const std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << c.line;
        EXPECT_NE(printed.find(std::string("values.scn:2: ") + c.line), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.said), std::string::npos) << printed;
    }
    testing::internal::CaptureStderr();
    // The counterpart to the refusals: fractions of a second, a whole frame count and a negative,
    // fractional pixel position are all taken.
    EXPECT_EQ(runner.RunText("start FlowFirstScene\nwait 0.5\nframes 3\ntap-at -5 20.5\n", "good.scn"), 0);
    // Ends the capture and drops its text; only the exit code matters here.
    testing::internal::GetCapturedStderr();
}

TEST(ScenarioRunnerTest, AScriptIsAPlainFileAndItsByteOrderMarkIsSkipped) {
    const std::string folder = UniqueTestFolder("scenario_files").string();
    // A folder whose name ends like a script's, to show that the kind of file is checked and not
    // the name.
    std::filesystem::create_directories(folder + "/folder.scn");
    // A \x escape takes every hex digit that follows it. The s of start ends it, but a first
    // command beginning with a letter from a to f would be swallowed into the last byte.
    std::ofstream(folder + "/marked.scn") << "\xEF\xBB\xBFstart FlowFirstScene\nexpect-scene FlowFirstScene\n";
    std::ofstream(folder + "/includes.scn") << "include folder.scn\n";
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    // An unreadable script gives 2, since no line of it ran. The same folder reached through an
    // include gives 1, because there a line of a readable script failed.
    EXPECT_EQ(runner.RunFile(folder + "/folder.scn"), 2);
    EXPECT_EQ(runner.RunFile(folder + "/none.scn"), 2);
    EXPECT_EQ(runner.RunFile(folder + "/includes.scn"), 1);
    EXPECT_EQ(runner.RunFile(folder + "/marked.scn"), 0);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("folder.scn cannot be read (" + folder + "/folder.scn is not a plain file)"),
              std::string::npos) << printed;
    // A mark left in place would stick to the first word and make it an unknown command; two
    // commands passed shows that both lines ran.
    EXPECT_NE(printed.find("marked.scn: 2 commands passed"), std::string::npos) << printed;
    std::filesystem::remove_all(folder);
}

// expect-clean-log fails on a warning or error logged since the last check, names it,
// lets through the lines it is told to expect, and forgets what it has checked.
TEST(ScenarioRunnerTest, CleanLogCheckFailsOnAnUnexpectedWarning) {
    Session session(SessionSettings{}, [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    testing::internal::CaptureStderr();
    Log::Warning("simulated advert: shown");
    EXPECT_EQ(runner.RunText("expect-clean-log \"simulated advert\"\n"), 0);
    Log::Info("only information");
    // Passes for two reasons: information does not count, and the warning above was forgotten by
    // the previous check, so it needs no allowance now.
    EXPECT_EQ(runner.RunText("expect-clean-log\n"), 0);
    Log::Error("a picture is missing");
    EXPECT_EQ(runner.RunText("expect-clean-log \"simulated advert\"\n", "log.scn"), 1);
    // The failed check used up the error too, so the same line is not reported twice.
    EXPECT_EQ(runner.RunText("expect-clean-log\n"), 0);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("log.scn:1: expect-clean-log"), std::string::npos) << printed;
    EXPECT_NE(printed.find("a picture is missing"), std::string::npos) << printed;
}
