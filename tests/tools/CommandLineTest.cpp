// The command lines of the game and its tools, run as a user types them: --help on
// standard output with exit 0, --version, and a wrong option or value refused in one
// line on standard error with exit 2.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

#include "tests/TestFolder.h"

namespace {

// What one finished program left behind; status is its exit code, or -1 when it did not exit
// normally, for instance when a signal ended it.
struct ProgramRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the program through the shell and waits for it to end. The program is quoted as one word,
// while args goes in as it is, so the shell splits it and callers must quote values that may hold
// spaces. popen's pipe carries standard output only, so standard error goes to a file of its own
// and the two can be checked apart.
ProgramRun Start(const std::string& program, const std::string& args) {
    const std::string errFile = (UniqueTestFolder("command-line") / "stderr.txt").string();
    const std::string command = "'" + program + "' " + args + " 2>'" + errFile + "'";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[4096];
    // Reads until the program closes its output; left unread, a long help text could fill the pipe
    // and block it.
    for (size_t got; (got = fread(chunk, 1, sizeof chunk, pipe)) > 0;) out.append(chunk, got);
    // pclose waits for the program to end, so the error file is complete before it is read below.
    const int status = pclose(pipe);
    std::ifstream in(errFile, std::ios::binary);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out,
            {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}};
}

// Counts newline characters, so a last line without one is not counted: "a\nb" gives 1. A check
// for one line therefore also asks that the line be ended.
int Lines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(CommandLine, HelpExplainsEveryOptionOnStandardOutput) {
    for (const char* help : {"--help", "-h"}) {
        const ProgramRun run = Start(TWOROOMS_PROGRAM, help);
        EXPECT_EQ(run.status, 0) << help;
        EXPECT_EQ(run.err, "") << help;
        // The two leading spaces tie the match to an indented entry of the option list, so a
        // mention after a single space in running text does not count.
        for (const char* option : {"--content DIR", "--data-dir DIR", "--lang ja|en", "--screen WxH", "--headless",
                                   "--script FILE", "--offline", "--fast", "--log-level LEVEL", "--version"})
            EXPECT_NE(run.out.find(std::string("  ") + option), std::string::npos) << option << " is not explained";
        // The first and the last place found are the same only if the word is not printed a second
        // time.
        EXPECT_EQ(run.out.find("usage:"), run.out.rfind("usage:")) << "the usage once";
    }
    const ProgramRun version = Start(TWOROOMS_PROGRAM, "--version");
    EXPECT_EQ(version.status, 0);
    // rfind with position 0 can match only at the very start, so this checks how the output
    // begins.
    EXPECT_EQ(version.out.rfind("tworooms ", 0), 0u) << version.out;
    EXPECT_EQ(Lines(version.out), 1);
}

TEST(CommandLine, WrongOptionsAndValuesAreOneLineAndExitTwo) {
    struct Case {
        const char* args;
        const char* says;
    };
    // Each args string is split by the shell: "--lang fr" arrives as an option and its value,
    // while "--log-level" alone arrives with nothing after it.
    const Case kCases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--lang fr", "--lang takes ja or en"},
        {"--log-level loud", "--log-level takes info, warning or error, not 'loud'"},
        {"--log-level", "--log-level needs a value"},
        {"--screen 12", "--screen takes WIDTHxHEIGHT"},
        {"--content /no/such/folder", "--content: '/no/such/folder' is not a folder"},
    };
    for (const Case& c : kCases) {
        const ProgramRun run = Start(TWOROOMS_PROGRAM, c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_EQ(Lines(run.err), 1) << c.args << ": " << run.err;
        // Only a part of the line is compared, so the program may put other text around the
        // message.
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.args << ": " << run.err;
    }
}

TEST(CommandLine, TheToolsAnswerHelpToo) {
    for (const char* tool : {TWOROOMS_SAVE_TOOL, TWOROOMS_CHECK_TOOL, TWOROOMS_SOUNDGEN, TWOROOMS_ICONGEN}) {
        const ProgramRun run = Start(tool, "--help");
        EXPECT_EQ(run.status, 0) << tool << ": " << run.err;
        EXPECT_NE(run.out.find("usage:"), std::string::npos) << tool;
        EXPECT_EQ(run.err, "") << tool;
    }
    const ProgramRun check = Start(TWOROOMS_CHECK_TOOL, "--bogus");
    EXPECT_EQ(check.status, 2) << "an option is not taken for a content folder";
}

// Trying a scenario as the README shows it never touches the player's data folder: the
// run keeps its saves in a temporary folder of its own, says where, and removes it.
TEST(CommandLine, AHeadlessRunWithoutDataDirLeavesThePlayersFolderAlone) {
    namespace fs = std::filesystem;
    const fs::path folder = UniqueTestFolder("headless-data");
    // Separate folders for home and temporary files, both empty at first, so that anything left in
    // either can be traced to the run.
    const fs::path home = folder / "home", temp = folder / "tmp";
    fs::create_directories(home);
    fs::create_directories(temp);
    const fs::path script = folder / "new_game.scn";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program opens it.
    std::ofstream(script) << "lang en\nstart\nwait 0.5\nexpect-scene TitleScene\nwait 3.1\n"
                             "tap TitleScene:/Title/Canvas/Mask/Buttons/NewGame\nwait 1.6\n"
                             "expect-scene TitleMovieScene\nwait 3.1\n"
                             "tap TitleMovieScene:/Movie/Canvas/Mask/Skip\n"
                             "tap TitleMovieScene:/Movie/Canvas/Mask/SkipModal/Box/Yes\nwait 1.6\n"
                             "expect-scene GameScene\nwait 0.5\nexpect-saved 1 flag GetKey1 false\n";
    // Start quotes its program as one word, so the variables cannot stand in front of it; env
    // takes them as arguments and sets them for the game alone, leaving the test's own environment
    // as it was. SDL's dummy video driver needs no display.
    const ProgramRun run = Start("/usr/bin/env", "HOME='" + home.string() + "' XDG_DATA_HOME= TMPDIR='" + temp.string() +
                                                     "' SDL_VIDEODRIVER=dummy '" + TWOROOMS_PROGRAM +
                                                     "' --headless --script '" + script.string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    // Finding the path under `temp` here gives the emptiness check below its meaning: the folder
    // was made there and then removed, not put somewhere else.
    EXPECT_NE(run.err.find("this headless run keeps its saves in " + temp.string() + "/tworooms-headless-"),
              std::string::npos)
        << run.err;
    EXPECT_TRUE(fs::is_empty(home)) << "nothing written under HOME";
    EXPECT_TRUE(fs::is_empty(temp)) << "the temporary data folder is removed at exit";
    // The EXPECT checks above do not end the test when they fail, so the folder is cleared away
    // after a failed run too.
    fs::remove_all(folder);
}

}  // namespace
