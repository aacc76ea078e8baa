// The program's main on the web: no command line and no blocking loop. The page's
// address chooses between the game and, for the browser tests, a scenario run.
#include <emscripten.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/content/ContentFiles.h"
#include "platform/content/ContentRoot.h"
#include "platform/engine/Engine.h"
#include "platform/input/BackKey.h"
#include "platform/log/Log.h"
#include "platform/program/Program.h"
#include "platform/program/ScenarioHost.h"
#include "platform/program/Session.h"
#include "platform/scene/SceneObject.h"
#include "platform/ads/SimulatedConsent.h"
#include "platform/audio/sdl/SdlAudio.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/device/web/WebDevice.h"
#include "platform/files/web/WebFileSystem.h"
#include "platform/web/WebPaths.h"

namespace Platform {
namespace {

extern "C" {
// From tworooms_library.js.
char* tworooms_page_parameter(const char* name);  // malloc'd; null when absent
int tworooms_hidden();
int tworooms_page_was_hidden();  // since the last call
void tworooms_scenario_done(int code);
}

std::string PageParameter(const char* name) {
    std::unique_ptr<char, decltype(&std::free)> value(tworooms_page_parameter(name), &std::free);
    return value ? std::string(value.get()) : std::string();
}

// A scenario named by the address (?scenario=NAME) from the files the test driver put
// in the page. It plays on a throw-away data folder in memory: the player's saves in
// the browser are never opened, so an address cannot touch them.
int RunScenario(ScenarioHost& scenarios, const std::string& name) {
    int code = 2;
    if (name.find("..") != std::string::npos || name.front() == '/') {
        Log::Error("scenario: '" + name + "' is not a name inside the scenario folder");
    } else {
        SessionSettings settings;
        settings.dataDir = WebPaths::kScenarioData;
        code = scenarios.Play(settings, std::string(WebPaths::kScenarios) + "/" + name);
    }
    tworooms_scenario_done(code);
    return code;
}

// The game in the page: a frame of the window's own loop each time the browser is
// about to paint. The browser gives a hidden page no frames: the game, its clock and
// its sounds (paused by the page) hold until it is shown again.
struct WebGame {
    SdlWindow window;
    WebFileSystem files;
    std::unique_ptr<Session> session;
};

void Frame(void* argument) {
    WebGame& game = *static_cast<WebGame*>(argument);
    if (tworooms_page_was_hidden()) game.window.RestartClock();
    if (tworooms_hidden()) return;
    game.window.RunOneFrame(*game.session->GetEngine());
}

WebGame* g_game = nullptr;  // the game of the page, once started
ScenarioHost* g_scenarios = nullptr;  // the program's test kit, for the probe

int RunGame() {
    WebGame* game = g_game = new WebGame;  // lives as long as the page
    SessionSettings settings;
    settings.language = WebDevice::BrowserLanguage();
    settings.dataDir = WebPaths::kData;
    if (!WebFileSystem::StoreAvailable())
        Log::Warning("Saves: the browser's storage could not be opened; progress lasts until the page closes");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "emscripten");
    if (!game->window.Open("Two Rooms", settings.screenWidth, settings.screenHeight)) return 1;
    game->session = std::make_unique<Session>(
        settings, [] { return std::make_unique<SdlAudio>(SdlAudio::Opening::Later); },
        [](const SessionSettings& s) { return std::make_unique<WebDevice>(s.language, s.screenWidth, s.screenHeight); });
    game->session->Files().Install(&game->files);
    if (!game->session->Start()) return 1;
    game->window.SetEscapeAction([] { BackKey::Press(); });
    emscripten_set_main_loop_arg(Frame, game, 0, 1);  // does not return
    return 0;
}

}  // namespace

// The page calls this at the first touch or key. A browser lets sound start only
// then: the sound device is opened there, not at the start (which it would slow by
// as much as the rest of the start), and the music asked for until then begins.
extern "C" EMSCRIPTEN_KEEPALIVE void tworooms_open_audio() {
    if (!g_game || !g_game->session || !g_game->session->GetEngine()) return;
    if (auto* audio = dynamic_cast<SdlAudio*>(&g_game->session->GetEngine()->Audio())) audio->Open();
}

// What the browser tests ask the running game, from the page's script:
//   "point <object path>": the object's centre in canvas pixels ("x y"), to touch it;
//   "check <scenario line>": runs one line of a scenario (expect-scene, expect-item...)
//   against the game as it is, "ok" or the failure (also logged);
//   "draw": draws the game as it is now, for a screenshot taken right after (a
//   settled game draws no frames of its own, and the page keeps no drawn picture);
//   "frames N" / "copies N": the median milliseconds of N frames of the game as it is
//   (a step of 1/60 s, drawn and finished) or of N full-canvas texture copies, the
//   least a frame costs on this page (the web benchmarks);
//   "consent-answer-seconds": how long the simulated consent service takes to answer
//   (the start waits for one answer before the title; the web benchmarks report it).
// The answer stays valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* tworooms_probe(const char* request) {
    static std::string answer;
    const std::string text = request ? request : "";
    if (!g_game || !g_game->session || !g_game->session->GetEngine()) return (answer = "not started").c_str();
    Engine& engine = *g_game->session->GetEngine();
    if (text.rfind("point ", 0) == 0) {
        std::string why;
        SceneObject* object = g_scenarios->Find(*g_game->session, text.substr(6), why);
        if (!object) return (answer = why).c_str();
        Vec2 at = g_game->window.CurrentLetterbox(engine).ToOutput(engine.Input().ScreenCenterOf(*object));
        answer = std::to_string(at.x) + " " + std::to_string(at.y);
    } else if (text.rfind("check ", 0) == 0) {
        answer = g_scenarios->Check(*g_game->session, text.substr(6)) ? "ok" : "failed: " + text.substr(6);
    } else if (text == "consent-answer-seconds") {
        answer = std::to_string(SimulatedConsent::kAnswerSeconds);
    } else if (text == "draw") {
        g_game->window.Present(engine);
        answer = "ok";
    } else if (text.rfind("frames ", 0) == 0 || text.rfind("copies ", 0) == 0) {
        const bool copies = text[0] == 'c';
        const int count = std::clamp(std::atoi(text.c_str() + 7), 1, 10000);
        std::vector<double> milliseconds;
        for (int i = 0; i < count; ++i) {
            const double start = emscripten_get_now();
            if (copies) {
                g_game->window.PresentTextureCopy();
            } else {
                engine.Frame(1.0f / 60.0f);
                g_game->window.Present(engine);
            }
            g_game->window.Finish();
            // The browser's WebGL queues even a finish: reading a pixel back waits for it.
            EM_ASM({
                var pixel = new Uint8Array(4);
                Module.ctx.readPixels(0, 0, 1, 1, Module.ctx.RGBA, Module.ctx.UNSIGNED_BYTE, pixel);
            });
            milliseconds.push_back(emscripten_get_now() - start);
        }
        std::nth_element(milliseconds.begin(), milliseconds.begin() + count / 2, milliseconds.end());
        answer = std::to_string(milliseconds[static_cast<size_t>(count / 2)]);
    } else {
        answer = "unknown request: " + text;
    }
    return answer.c_str();
}

int Program::Main(int, const char* const*, ScenarioHost& scenarios) {
    g_scenarios = &scenarios;
    ContentRoot::SetFolder(WebPaths::kContent);
    ContentRoot::SetGeneratedFolder(WebPaths::kGenerated);
    // The page has the content's documents as the pack alone (no YAML is packaged).
    ContentFiles::UsePack(std::string(WebPaths::kGenerated) + "/content.pack");
    const std::string scenario = PageParameter("scenario");
    if (!scenario.empty()) return RunScenario(scenarios, scenario);
    return RunGame();
}

}  // namespace Platform
