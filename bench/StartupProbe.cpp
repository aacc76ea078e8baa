// The game's start-up up to its first frame on screen, as the desktop program starts
// in a window: the window and its GL renderer (SDL's offscreen video driver when no
// driver is asked for), the engine with the first scene of a run loaded, one frame
// updated, drawn, presented and finished. Prints "first-present <ns>" with the system's
// monotonic clock, for ProcessBench to take from the time it started the process, and
// exits. With --headless-title it runs the game headless instead (the mode of
// scenarios, transitions skipped) until the title takes taps, and prints the same line
// then.
//
// Two more modes watch the game scene open:
//   --game-scene-build: headless, from the title, builds the scene trees of GameScene,
//     Room1Scene and Room2Scene as the scene manager does, with callgrind counting only
//     that (bench_process runs it under valgrind --collect-atstart=no).
//   --window-transition: in the window, from the title through the opening (skipped)
//     into the game scene with both rooms as a player taps, every frame drawn and
//     finished; prints "frame <ms> update <ms>" (the whole frame, and the engine's
//     update before the drawing) for each frame from the skip until both rooms are
//     in and a second more.
#include <time.h>
#include <valgrind/callgrind.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/NewGameScripts.h"
#include "game/GameRegistration.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/content/SceneFile.h"
#include "platform/device/sdl/SdlDevice.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/program/Session.h"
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

// The session of the desktop program in a window (opened at the screen's full size).
std::unique_ptr<Platform::Session> WindowSession(const Platform::SessionSettings& settings) {
    return std::make_unique<Platform::Session>(
        settings, [] { return std::make_unique<Platform::SdlAudio>(); },
        [](const Platform::SessionSettings& s) {
            return std::make_unique<Platform::SdlDevice>(s.language, s.screenWidth, s.screenHeight, s.reachable);
        });
}

int Window(const char* dataDir) {
    Platform::SessionSettings settings = Settings(dataDir);
    Platform::SdlWindow window;
    if (!window.Open("Two Rooms", settings.screenWidth, settings.screenHeight, /*atFullSize=*/true)) return 1;
    auto session = WindowSession(settings);
    if (!session->Start()) return 1;
    session->GetEngine()->Frame(Platform::ScenarioRunner::kFrameSeconds);
    window.Present(*session->GetEngine());
    window.Finish();
    PrintNow();
    return 0;
}

// The game headless with transitions skipped, run until the title takes taps: 0.3 s of
// game time after the start (the consent flow hands over at once); false if the title
// is not there then.
bool ToTheTitle(const char* dataDir, std::unique_ptr<Platform::Session>& session) {
    Platform::SessionSettings settings = Settings(dataDir);
    settings.fast = true;
    session = std::make_unique<Platform::Session>(settings, [] { return std::make_unique<Platform::RecordingAudio>(); });
    Platform::ScenarioRunner runner(*session);
    return runner.RunText("start\nwait 0.3\nexpect-scene TitleScene\n", "startup") == 0;
}

int HeadlessTitle(const char* dataDir) {
    std::unique_ptr<Platform::Session> session;
    if (!ToTheTitle(dataDir, session)) return 1;
    PrintNow();
    return 0;
}

// The title as a player reaches it, then the three scene trees built with only that counted.
int GameSceneBuild(const char* dataDir) {
    std::unique_ptr<Platform::Session> session;
    if (!ToTheTitle(dataDir, session)) return 1;
    CALLGRIND_TOGGLE_COLLECT;
    auto game = Platform::SceneFile::Build("GameScene");
    auto room1 = Platform::SceneFile::Build("Room1Scene");
    auto room2 = Platform::SceneFile::Build("Room2Scene");
    CALLGRIND_TOGGLE_COLLECT;
    if (!game || !room1 || !room2) return 1;
    std::printf("built GameScene, Room1Scene, Room2Scene\n");
    return 0;
}

using Bench::kIntoTheRooms;
using Bench::kToTheSkip;

int WindowTransition(const char* dataDir) {
    Platform::SessionSettings settings = Settings(dataDir);
    Platform::SdlWindow window;
    if (!window.Open("Two Rooms", settings.screenWidth, settings.screenHeight, /*atFullSize=*/true)) return 1;
    auto session = WindowSession(settings);
    Platform::ScenarioRunner runner(*session);
    bool recording = false;
    auto last = std::chrono::steady_clock::now();
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    runner.afterFrame = [&](float) {
        const auto updated = Clock::now();
        window.Present(*session->GetEngine());
        window.Finish();
        const auto now = Clock::now();
        if (recording) std::printf("frame %.3f update %.3f\n", ms(last, now), ms(last, updated));
        last = now;
    };
    if (runner.RunText(kToTheSkip, "window-transition") != 0) return 1;
    recording = true;
    last = std::chrono::steady_clock::now();
    if (runner.RunText(kIntoTheRooms, "window-transition") != 0) return 1;
    std::fflush(stdout);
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
    if (mode == "--game-scene-build") return GameSceneBuild(dataDir);
    if (mode == "--window-transition") return WindowTransition(dataDir);
    std::fprintf(stderr,
                 "usage: bench_startup_probe --window|--headless-title|--game-scene-build|--window-transition DATA_DIR\n");
    return 2;
}
