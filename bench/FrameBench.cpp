// Frame benchmarks: one frame of a loaded scene at 1080x1920, drawn by the game's own
// drawer into a window on a GL renderer (SDL's offscreen video driver gives one without
// a display), next to the floor of one screen-sized texture copy and present on that
// same renderer. Every drawn frame waits until the renderer has finished it, floor
// included, so the figures are the drawing and not only its hand-over. Each scene
// frame is paired with a floor frame right after it (the target compares the pair);
// the floor on its own is measured too.
//
// Scenes, each set up by a scenario script on the virtual clock before timing:
//   GameScene/Room1, GameScene/Room2: the game scene with both rooms loaded at the
//     checkpoint after the coins are collected (room 1: three coins, glasses, bunny hat,
//     crowbar; room 2: hammer, remote, crank), an item selected with its ring turning,
//     the message line typing, the room's busiest wall shown (the painting wall with
//     the clocks, the drawer cabinet and the boxes; the kitchen with the balloons).
//   ScreenRoom: the animated room screens with the item strip full, the selection ring
//     turning and the message line typing (restarted every second, so it always types).
// Each scene is measured drawn (update + draw + present) and as the update alone.
// --shots=DIR writes a picture of each scene as set up (software-drawn) into DIR, to
// see what is measured.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "bench/BenchTargets.h"
#include "core/messages/MessageMain.h"
#include "game/GameRegistration.h"
#include "platform/engine/Engine.h"
#include "platform/headless/Screenshot.h"
#include "platform/log/Log.h"
#include "platform/program/Session.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/audio/headless/SilentAudio.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace {

using Bench::BenchRun;

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kFrameSeconds = Platform::ScenarioRunner::kFrameSeconds;

struct SceneSetup {
    std::string name;
    std::string script;
    std::string messagePath;  // the message store restarted to keep a line typing; empty: none
};

const std::string kGameScene = R"(lang en
game-entry new 1
start GameScene
wait 4
tap Room1Scene:/Room/Canvas/TipsPanel/Box/Close
wait 0.5
debug-continue "〜300円集めるまで"
wait 1
)";

const SceneSetup kScenes[] = {
    {"GameScene/Room1", kGameScene + R"(tap Room1Scene:/Room/Canvas/EscGameRoot/EscGame/MainViewer/Views/MoveButtons/Right
wait 1
expect-view 1 Painting
expect-item 1 Coin 3
tap Room1Scene:/Room/Canvas/EscGameRoot/EscGame/Items/Units/I__Coin
expect-active Room1Scene:/Room/Canvas/EscGameRoot/EscGame/Items/Units/I__Coin/Select true
wait 0.5
)",
     "Room1Scene:/Room/Canvas/EscGameRoot/EscGame/Message"},
    {"GameScene/Room2", kGameScene + R"(tap Room1Scene:/Room/Canvas/Menu/RoomSwitch
wait 2
expect-view 2 Kitchen
expect-item 2 Remocon 1
tap Room2Scene:/Room/Canvas/EscGameRoot/EscGame/Items/Units/I__Remocon
expect-active Room2Scene:/Room/Canvas/EscGameRoot/EscGame/Items/Units/I__Remocon/Select true
wait 0.5
)",
     "Room2Scene:/Room/Canvas/EscGameRoot/EscGame/Message"},
    {"ScreenRoom", R"(lang en
start ScreenRoomScene
wait 1
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/MoveButtons/Left
wait 0.6
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Shelf/IO__Key
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Shelf/IO__Match
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Shelf/IO__Coin1
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/MoveButtons/Right
wait 0.6
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Main/IO__Cup
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/MoveButtons/Right
wait 0.6
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Desk/IO__Coin2
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Desk/OpenDrawer
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Drawer/IO__Note
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Drawer/IO__Gem
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Drawer/IO__Coin3
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/Units/V__Drawer/IO__Battery
wait 1.2
tap ScreenRoomScene:/Room/Canvas/EscGame/Views/MoveButtons/Back
wait 0.6
expect-item 1 Battery 1
expect-item 1 Coin 3
tap ScreenRoomScene:/Room/Canvas/EscGame/Items/Tray/Scroll/Content/I__Battery
expect-active ScreenRoomScene:/Room/Canvas/EscGame/Items/Tray/Scroll/Content/I__Battery/Select true
wait 0.5
)",
     "ScreenRoomScene:/Room/Canvas/EscGame/Message"},
};

// The window and the scene loaded into it; a benchmark of another scene replaces it.
struct Stage {
    Platform::SdlWindow window;
    std::unique_ptr<Platform::Session> session;
    std::string loaded;
    EG::MessageMain* message = nullptr;
    int frame = 0;
    bool ok = false;
    std::string shotFolder;

    static std::string DataFolder() {
        return (std::filesystem::temp_directory_path() / ("tworooms-bench-frame-" + std::to_string(::getpid())))
            .string();
    }

    bool Load(const SceneSetup& setup) {
        if (loaded == setup.name) return ok;
        session.reset();
        message = nullptr;
        frame = 0;
        loaded = setup.name;
        std::error_code e;
        std::filesystem::remove_all(DataFolder(), e);
        std::filesystem::create_directories(DataFolder(), e);
        Platform::SessionSettings settings;
        settings.language = "en";
        settings.screenWidth = kWidth;
        settings.screenHeight = kHeight;
        settings.dataDir = DataFolder();
        session = std::make_unique<Platform::Session>(settings,
                                                      [] { return std::make_unique<Platform::SilentAudio>(); });
        Platform::ScenarioRunner runner(*session);
        ok = runner.RunText(setup.script, setup.name) == 0 && session->GetEngine();
        if (ok && !setup.messagePath.empty()) {
            std::string why;
            Platform::SceneObject* object = runner.FindObject(setup.messagePath, why);
            message = object ? object->GetComponent<EG::MessageMain>() : nullptr;
            if (!message) ok = false;
        }
        if (ok && !shotFolder.empty()) {
            std::string file = setup.name;
            for (char& c : file)
                if (c == '/') c = '_';
            Platform::Screenshot().Write(*session->GetEngine(), shotFolder + "/frame_" + file + ".png");
        }
        if (!ok) std::fprintf(stderr, "frame bench: the scene %s could not be set up\n", setup.name.c_str());
        return ok;
    }

    // One frame of the game on the virtual clock, a typing line restarted each second.
    void Update() {
        if (message && ++frame % 60 == 0) message->ShowInitMessage();
        session->GetEngine()->Frame(kFrameSeconds);
    }
    void Draw() {
        window.Present(*session->GetEngine());
        window.Finish();
    }

    ~Stage() {
        session.reset();
        std::error_code e;
        std::filesystem::remove_all(DataFolder(), e);
    }
};

Stage* g_stage = nullptr;

double Seconds(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// The scene's frame is the benchmark's time; each is followed by one floor frame on
// the same renderer, whose time per iteration is the counter "floor_us". Taken in
// pairs, both see the same load of a shared machine.
void DrawnFrame(benchmark::State& state, const SceneSetup& setup) {
    if (!g_stage->Load(setup)) {
        state.SkipWithError("scene not set up");
        return;
    }
    double floorSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        g_stage->Update();
        g_stage->Draw();
        const auto drawn = std::chrono::steady_clock::now();
        g_stage->window.PresentTextureCopy();
        g_stage->window.Finish();
        const auto floorDone = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(start, drawn));
        floorSeconds += Seconds(drawn, floorDone);
    }
    state.counters["floor_us"] = benchmark::Counter(floorSeconds * 1e6, benchmark::Counter::kAvgIterations);
}

void UpdateOnly(benchmark::State& state, const SceneSetup& setup) {
    if (!g_stage->Load(setup)) {
        state.SkipWithError("scene not set up");
        return;
    }
    for (auto _ : state) g_stage->Update();
}

void Floor(benchmark::State& state) {
    for (auto _ : state) {
        g_stage->window.PresentTextureCopy();
        g_stage->window.Finish();
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The GL renderer play uses, without a display; the scene's sounds go nowhere.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Platform::Log::SetPrintLevel(Platform::LogLevel::Warning);
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();

    Stage stage;
    g_stage = &stage;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--shots=", 0) != 0) continue;
        stage.shotFolder = arg.substr(8);
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    if (!stage.window.Open("Two Rooms frame bench", kWidth, kHeight, /*atFullSize=*/true)) return 1;
    const std::string renderer = stage.window.RendererName();
    std::printf("renderer: %s\n", renderer.c_str());
    std::fflush(stdout);

    benchmark::RegisterBenchmark("Frame/Floor/TextureCopyPresent", Floor)->UseRealTime()->Unit(benchmark::kMicrosecond);
    for (const SceneSetup& setup : kScenes) {
        benchmark::RegisterBenchmark(("Frame/" + setup.name + "/Drawn").c_str(),
                                     [&setup](benchmark::State& state) { DrawnFrame(state, setup); })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Frame/" + setup.name + "/UpdateOnly").c_str(),
                                     [&setup](benchmark::State& state) { UpdateOnly(state, setup); })
            ->UseRealTime()
            ->Unit(benchmark::kMicrosecond);
    }
    BenchRun::Run(argc, argv);

    BenchRun::Check("frame renderer", renderer.rfind("opengl", 0) == 0, "frames drawn on '" + renderer + "' (a GL renderer)");
    for (const SceneSetup& setup : kScenes) {
        const std::string drawn = "Frame/" + setup.name + "/Drawn";
        const double ours = BenchRun::NanosOf(drawn) / 1e3;
        const double floor = BenchRun::CounterMedianOf(drawn, "floor_us");
        if (ours <= 0 || floor <= 0) {
            std::printf("TARGET frame %s: not measured in this run\n", setup.name.c_str());
            continue;
        }
        char what[200];
        std::snprintf(what, sizeof what, "%.3f ms against the paired floor's %.3f ms = %.2fx (at most 3.0x)",
                      ours / 1e3, floor / 1e3, ours / floor);
        BenchRun::Check("frame " + setup.name, ours / floor <= 3.0, what);
    }
    return 0;
}
