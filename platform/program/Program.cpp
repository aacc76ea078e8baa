/*
 * Turns the command line into settings and runs one Session with them, either under a
 * ScenarioRunner with recorded audio or in an SDL window. Main checks the options and sets the
 * content folder before either path builds its session. The returned int is the exit code: 2 when
 * parsing yields no options or the content folder is not a folder, otherwise the result of the
 * run, which is 1 when the window or the game does not start.
 */
#include "platform/program/Program.h"

#include <cstdio>
#include <filesystem>

#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"
#include "platform/program/ProgramOptions.h"
#include "platform/program/ScenarioRunner.h"
#include "platform/program/Session.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/input/BackKey.h"
#include "platform/headless/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"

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
    Session session(SettingsFrom(options), [] { return std::make_unique<RecordingAudio>(); });
    ScenarioRunner runner(session);
    Screenshot shots;
    runner.screenshot = [&shots](Engine& engine, const std::string& path) { return shots.Write(engine, path); };
    if (!options.script.empty()) return runner.RunFile(options.script);
    // Without a script: start, play a few seconds and stop (a smoke run).
    return runner.RunText("start\nwait 3\n", "headless");
}

int RunWindow(const ProgramOptions& options) {
    SessionSettings settings = SettingsFrom(options);
    // An explicit --lang wins. Without it, the language SDL reports replaces the one SettingsFrom
    // took from the environment, unless SDL reports none.
    if (options.lang.empty()) {
        std::string preferred = SdlDevice::PreferredLanguage();
        if (!preferred.empty()) settings.language = preferred;
    }
    SdlWindow window;
    if (!window.Open("Two Rooms", settings.screenWidth, settings.screenHeight)) return 1;
    // Declared after the window so that it is destroyed first: the engine, its audio and its
    // device go while the window still exists.
    Session session(
        settings, [] { return std::make_unique<SdlAudio>(); },
        [](const SessionSettings& s) {
            return std::make_unique<SdlDevice>(s.language, s.screenWidth, s.screenHeight, s.reachable);
        });
    if (!session.Start()) return 1;
    window.SetEscapeAction([] { BackKey::Press(); });
    window.Run(*session.GetEngine());
    return 0;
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
        // With an error_code this overload returns false for a missing or unreadable path instead
        // of throwing.
        if (!std::filesystem::is_directory(options->contentDir, e)) {
            std::fprintf(stderr, "--content: '%s' is not a folder\n", options->contentDir.c_str());
            return 2;
        }
        ContentRoot::SetFolder(options->contentDir);
    }
    if (options->headless) return RunHeadless(*options);
    return RunWindow(*options);
}

}  // namespace Platform
