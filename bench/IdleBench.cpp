// Idle: the processor time the window build uses over 10 s of real time while nothing
// moves, on the title and in a room, and while the window is hidden (as minimised),
// against the floor: a bare loop on the same window and renderer that clears and
// presents once a frame (about 60 a second) and handles no game at all. The floor runs
// first and last, and its mean is the reference, so that a load that changes during
// the run touches both sides. Processor time is that of the whole process (all its
// threads: the renderer's, the mixer's), from getrusage.
//
// Needs a display: scripts/bench idle starts Xvfb when DISPLAY is not set. The scene
// states are reached headless on the virtual clock (a scenario), then the window's
// own loop (SdlWindow::Run) runs in real time.
#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchTargets.h"
#include "bench/NewGameScripts.h"
#include "game/GameRegistration.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/log/Log.h"
#include "platform/program/Session.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/device/sdl/SdlDevice.h"
#include "platform/sdl/SdlWindow.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace {

using Bench::BenchRun;

constexpr double kSeconds = 10;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

const char* const kTitleScript = R"(lang en
start
wait 0.5
expect-scene TitleScene
wait 3.1
)";

// A new game with the first entry's tips closed: room 1 at the desk.
const std::string kRoomScript = std::string("lang en\n") + Bench::kToTheSkip + Bench::kIntoTheRooms +
                                "wait 2\ntap Room1Scene:/Room/Canvas/TipsPanel/Box/Close\nwait 1\n";

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Measure {
    double cpuShare = 0;  // processor seconds per real second
    long long frames = 0;
};

void Print(const char* name, const Measure& m) {
    std::printf("%-14s %6.2f %% of a core, %lld frames drawn in %.0f s\n", name, 100 * m.cpuShare, m.frames, kSeconds);
    std::fflush(stdout);
}

// The floor: clear and present, about 60 times a second, pumping events.
Measure BareLoop(Platform::SdlWindow& window) {
    const double cpu = CpuSeconds(), start = WallSeconds();
    long long frames = 0;
    while (WallSeconds() - start < kSeconds) {
        const Uint32 frameStart = SDL_GetTicks();
        SDL_PumpEvents();
        window.PresentClear();
        ++frames;
        const Uint32 spent = SDL_GetTicks() - frameStart;
        if (spent < 16) SDL_Delay(16 - spent);
    }
    return {(CpuSeconds() - cpu) / (WallSeconds() - start), frames};
}

Measure GameLoop(Platform::SdlWindow& window, Platform::Engine& engine) {
    const long long frames = window.FramesDrawn();
    const double cpu = CpuSeconds(), start = WallSeconds();
    window.Run(engine, kSeconds);
    return {(CpuSeconds() - cpu) / (WallSeconds() - start), window.FramesDrawn() - frames};
}

// The game brought to a state by a scenario on the virtual clock, then a few seconds of
// its own window loop before measuring (its first frames draw what the scenario left).
class Game {
public:
    Game(Platform::SdlWindow& window, const std::string& dataDir) : window_(window) {
        Platform::SessionSettings settings;
        settings.language = "en";
        settings.screenWidth = kWidth;
        settings.screenHeight = kHeight;
        settings.dataDir = dataDir;
        session_ = std::make_unique<Platform::Session>(
            settings, [] { return std::make_unique<Platform::SdlAudio>(); },
            [](const Platform::SessionSettings& s) {
                return std::make_unique<Platform::SdlDevice>(s.language, s.screenWidth, s.screenHeight, s.reachable);
            });
    }
    bool Reach(const char* script, const char* name) {
        Platform::ScenarioRunner runner(*session_);
        if (runner.RunText(script, name) != 0 || !session_->GetEngine()) return false;
        window_.Run(*session_->GetEngine(), 2);
        return true;
    }
    Platform::Engine& GetEngine() { return *session_->GetEngine(); }

private:
    Platform::SdlWindow& window_;
    std::unique_ptr<Platform::Session> session_;
};

void Target(const std::string& name, const Measure& ours, double floor, double maxRatio) {
    char what[200];
    std::snprintf(what, sizeof what, "%.2f %% of a core against the bare loop's %.2f %% = %.2fx (at most %.2fx)",
                  100 * ours.cpuShare, 100 * floor, ours.cpuShare / floor, maxRatio);
    BenchRun::Check(name, ours.cpuShare <= maxRatio * floor, what);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Platform::Log::SetPrintLevel(Platform::LogLevel::Warning);
    Platform::Session::SetFirstScene("ATTScene");  // as the game's main
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "bench_idle needs a display (scripts/bench idle starts Xvfb)\n");
        return 2;
    }
    Platform::SdlWindow window;
    if (!window.Open("Two Rooms idle bench", kWidth, kHeight)) return 1;
    std::printf("renderer: %s\n", window.RendererName().c_str());
    Platform::TemporaryFolder data("tworooms-bench-idle");

    const Measure bareFirst = BareLoop(window);
    Print("bare (first)", bareFirst);

    Measure title, room, hidden;
    {
        Game game(window, data.Path());
        if (!game.Reach(kTitleScript, "title")) return 1;
        title = GameLoop(window, game.GetEngine());
        Print("title", title);
    }
    {
        std::filesystem::remove_all(data.Path() + "/SaveData");
        Game game(window, data.Path());
        if (!game.Reach(kRoomScript.c_str(), "room")) return 1;
        room = GameLoop(window, game.GetEngine());
        Print("room", room);
        window.Hide();
        hidden = GameLoop(window, game.GetEngine());
        Print("room, hidden", hidden);
        window.Show();
        window.Run(game.GetEngine(), 0.5);
    }
    const Measure bareLast = BareLoop(window);
    Print("bare (last)", bareLast);

    const double floor = (bareFirst.cpuShare + bareLast.cpuShare) / 2;
    Target("idle title", title, floor, 1.0);
    Target("idle room", room, floor, 1.0);
    Target("idle hidden", hidden, floor, 0.1);
    return 0;
}
