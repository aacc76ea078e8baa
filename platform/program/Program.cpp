#include "platform/program/Program.h"

#include <cstdio>
#include <filesystem>

#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"
#include "platform/program/ProgramOptions.h"
#include "platform/program/ScenarioRunner.h"
#include "platform/program/Session.h"
#include "platform/services/SilentAudio.h"

namespace Platform {
namespace {

SessionSettings SettingsFrom(const ProgramOptions& options) {
    SessionSettings settings;
    settings.language = options.lang.empty() ? SystemLanguageFromEnvironment() : options.lang;
    settings.screenWidth = options.screenWidth;
    settings.screenHeight = options.screenHeight;
    settings.reachable = !options.offline;
    settings.fast = options.fast;
    settings.dataDir = options.dataDir.empty() ? ProgramOptions::DefaultDataDir() : options.dataDir;
    return settings;
}

int RunHeadless(const ProgramOptions& options) {
    Session session(SettingsFrom(options), [] { return std::make_unique<SilentAudio>(); });
    ScenarioRunner runner(session);
    if (!options.script.empty()) return runner.RunFile(options.script);
    // Without a script: start, play a few seconds and stop (a smoke run).
    return runner.RunText("start\nwait 3\n", "headless");
}

}  // namespace

int Program::Main(int argc, const char* const* argv) {
    std::string error;
    auto options = ProgramOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s\n", error.c_str(), ProgramOptions::Usage());
        return 2;
    }
    if (!options->contentDir.empty()) {
        std::error_code e;
        if (!std::filesystem::is_directory(options->contentDir, e)) {
            std::fprintf(stderr, "--content: '%s' is not a folder\n", options->contentDir.c_str());
            return 2;
        }
        ContentRoot::SetFolder(options->contentDir);
    }
    if (options->headless) return RunHeadless(*options);
    std::fprintf(stderr, "The window is not available in this build; run with --headless --script FILE.\n");
    return 1;
}

}  // namespace Platform
