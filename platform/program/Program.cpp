#include "platform/program/Program.h"

#include <cstdio>
#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/content/ContentRoot.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/input/BackKey.h"
#include "platform/log/Log.h"
#include "platform/program/ProgramOptions.h"
#include "platform/program/ScenarioHost.h"
#include "platform/program/Session.h"
#include "platform/scene/Scene.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/device/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"

namespace Platform {
namespace {

// Pictures (rasters of the picture cache, text textures, the screenshot surface) are
// megabytes each and come and go all through a run. glibc maps such a buffer on its
// own only until the first one is freed, then raises its threshold and serves the
// next ones from the heap, where the holes they leave stay resident (30-odd MiB over
// the whole game). A fixed threshold keeps every large buffer mapped on its own and
// given back when freed.
void KeepLargeBuffersOutOfTheHeap() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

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

int RunHeadless(const ProgramOptions& options, ScenarioHost& scenarios) {
    SessionSettings settings = SettingsFrom(options);
    // Without --data-dir a headless run plays on a folder of its own, never the player's.
    std::unique_ptr<TemporaryFolder> scratch;
    if (options.dataDir.empty()) {
        scratch = std::make_unique<TemporaryFolder>("tworooms-headless");
        if (scratch->Path().empty()) return 1;
        settings.dataDir = scratch->Path();
        Log::Info("No --data-dir: this headless run keeps its saves in " + settings.dataDir +
                  ", removed at exit");
    }
    return scenarios.Play(settings, options.script);
}

int RunWindow(const ProgramOptions& options) {
    SessionSettings settings = SettingsFrom(options);
    if (options.lang.empty()) {
        std::string preferred = SdlDevice::PreferredLanguage();
        if (!preferred.empty()) settings.language = preferred;
    }
    SdlWindow window;
    if (!window.Open("Two Rooms", settings.screenWidth, settings.screenHeight)) return 1;
    window.SetIcon(ContentRoot::Resolve("pictures/ui/app_icon.svg"));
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

int Program::Main(int argc, const char* const* argv, ScenarioHost& scenarios) {
    KeepLargeBuffersOutOfTheHeap();
    std::string error;
    auto options = ProgramOptions::Parse(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "tworooms: %s (tworooms --help lists the options)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(ProgramOptions::Help().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("%s\n", ProgramOptions::Version().c_str());
        return 0;
    }
    Log::SetPrintLevel(options->logLevel.value_or(options->headless ? LogLevel::Info : LogLevel::Warning));
    if (!options->contentDir.empty()) {
        std::error_code e;
        if (!std::filesystem::is_directory(options->contentDir, e)) {
            std::fprintf(stderr, "tworooms: --content: '%s' is not a folder\n", options->contentDir.c_str());
            return 2;
        }
        ContentRoot::SetFolder(options->contentDir);
    } else if (std::error_code e; !std::filesystem::is_directory(ContentRoot::Folder(), e)) {
        std::fprintf(stderr, "tworooms: no content folder at %s (share/tworooms/content under the program's prefix); "
                     "give one with --content DIR\n", ContentRoot::Folder().c_str());
        return 2;
    }
    if (options->headless) return RunHeadless(*options, scenarios);
    return RunWindow(*options);
}

}  // namespace Platform
