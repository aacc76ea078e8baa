// The game's start-up up to its first frame on screen, as the desktop program starts
// in a window: the window and its GL renderer (SDL's offscreen video driver when no
// driver is asked for), the engine with the first scene of a run loaded, one frame
// updated, drawn, presented and finished. Prints "first-present <ns>" with the system's
// monotonic clock, for ProcessBench to take from the time it started the process, and
// exits. With --headless-title it runs the game headless instead (the mode of
// scenarios, transitions skipped) until the title takes taps, and prints the same line
// then.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "game/GameRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/program/Session.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/device/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/RecordingAudio.h"
#include "testkit/platform/ScenarioRunner.h"

namespace {

// The first scene of every run, as the game program starts it.
constexpr const char* kFirstScene = "ATTScene";

void PrintNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-present %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
}

Platform::SessionSettings Settings(const char* dataDir) {
    Platform::SessionSettings settings;
    settings.language = "en";
    settings.dataDir = dataDir;
    return settings;
}

int Window(const char* dataDir) {
    Platform::SessionSettings settings = Settings(dataDir);
    Platform::SdlWindow window;
    if (!window.Open("Two Rooms", settings.screenWidth, settings.screenHeight, /*atFullSize=*/true)) return 1;
    Platform::Session session(
        settings, [] { return std::make_unique<Platform::SdlAudio>(); },
        [](const Platform::SessionSettings& s) {
            return std::make_unique<Platform::SdlDevice>(s.language, s.screenWidth, s.screenHeight, s.reachable);
        });
    if (!session.Start()) return 1;
    session.GetEngine()->Frame(Platform::ScenarioRunner::kFrameSeconds);
    window.Present(*session.GetEngine());
    window.Finish();
    PrintNow();
    return 0;
}

// The title takes taps 0.3 s of game time after the start when transitions are skipped
// (the consent flow hands over at once); the expectation fails if it is not there.
int HeadlessTitle(const char* dataDir) {
    Platform::SessionSettings settings = Settings(dataDir);
    settings.fast = true;
    Platform::Session session(settings, [] { return std::make_unique<Platform::RecordingAudio>(); });
    Platform::ScenarioRunner runner(session);
    if (runner.RunText("start\nwait 0.3\nexpect-scene TitleScene\n", "startup") != 0) return 1;
    PrintNow();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Platform::Session::SetFirstScene(kFirstScene);
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();
    Platform::Log::SetQuiet(true);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string mode = argc > 1 ? argv[1] : "";
    const char* dataDir = argc > 2 ? argv[2] : "";
    if (mode == "--window") return Window(dataDir);
    if (mode == "--headless-title") return HeadlessTitle(dataDir);
    std::fprintf(stderr, "usage: bench_startup_probe --window|--headless-title DATA_DIR\n");
    return 2;
}
