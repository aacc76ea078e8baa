// The window's letterbox and how mouse and touch reach the engine's pointer input.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlWindow.h"

namespace Platform {
namespace {

// Checks the letterbox arithmetic on plain numbers, then a real window and engine joined together.
// In the fixture tests, events go into SDL's queue, the window takes them out and hands them to
// the engine, and the assertions read the engine's input or the window's counters afterwards, so
// nothing can be checked before a frame has been pumped. The last test lets the window run its own
// loop in real time instead. SDL's event queue and the environment variables are shared by the
// whole process.
TEST(Letterbox, FitsTheScreenCentredWithBars) {
    struct Case { const char* what; int outW, outH, screenW, screenH; PixelRect expected; };
    // The smaller of the two scales wins: for 1600x900 that is 900/1920 = 0.46875, so the width is
    // 1080 * 0.46875 = 506.25, cut to 506, and the left bar is (1600 - 506) / 2 = 547.
    const Case cases[] = {
        {"same shape fills the window", 540, 960, 1080, 1920, {0, 0, 540, 960}},
        {"wide window: bars left and right", 1600, 900, 1080, 1920, {547, 0, 506, 900}},
        {"taller window: bars above and below", 540, 1200, 1080, 1920, {0, 120, 540, 960}},
        {"long phone in a 9:16 window", 900, 1600, 1080, 2160, {50, 0, 800, 1600}},
        {"odd leftover splits down", 101, 100, 100, 100, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) EXPECT_EQ(Letterbox(c.outW, c.outH, c.screenW, c.screenH).Rect(), c.expected) << c.what;
}

TEST(Letterbox, MapsWindowPixelsToScreenPixelsAndBack) {
    Letterbox box(1600, 900, 1080, 1920);  // screen at x 547..1053, 506x900
    Vec2 topLeft = box.ToScreen({547, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    // 253 is half of the 506 pixel width, so this point must land on half of 1080.
    Vec2 centre = box.ToScreen({547 + 253, 450});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    Vec2 back = box.ToOutput(box.ToScreen({700, 123}));
    EXPECT_NEAR(back.x, 700, 1e-3);
    EXPECT_NEAR(back.y, 123, 1e-3);
    EXPECT_TRUE(box.Contains({800, 450}));
    EXPECT_FALSE(box.Contains({100, 450})) << "on the left bar";
    // x 1500 is past the right edge at 1053 and y 950 is below the 900 pixel window, so both
    // coordinates have to be pulled back.
    Vec2 clamped = box.ClampToScreen(box.ToScreen({1500, 950}));
    EXPECT_FLOAT_EQ(clamped.x, 1080);
    EXPECT_FLOAT_EQ(clamped.y, 1920);
}

// A window on SDL's dummy video driver; events are pushed as the system would send them.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before Open, because SDL reads the variable when its video part starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_TRUE(window.Open("Two Rooms test", 1080, 1920));
    }
    void PushMouse(Uint32 type, float outputX, float outputY) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            // Mouse events carry whole pixels, so the fraction is lost and a position can be off
            // by almost one window pixel.
            e.motion.x = static_cast<int>(outputX);
            e.motion.y = static_cast<int>(outputY);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(outputX);
            e.button.y = static_cast<int>(outputY);
        }
        SDL_PushEvent(&e);
    }
    void Pump() {
        // Events go first so that the frame after them already works with the new pointer state.
        window.HandleEvents(engine);
        engine.Frame(1.0f / 60);
    }
    Engine engine{EngineServices{}};
    SdlWindow window;
};

TEST_F(SdlWindowTest, MousePressesMapIntoTheScreenAndBarsTouchNothing) {
    // A square screen in the portrait window leaves bars above and below.
    engine.Screen().SetScreen(1000, 1000);
    Letterbox box = window.CurrentLetterbox(engine);
    // The presses below rely on this bar: half its height and y = 1 must both lie above the
    // screen.
    ASSERT_GT(box.Rect().y, 10);
    Vec2 centre = box.ToOutput({500, 500});

    PushMouse(SDL_MOUSEBUTTONDOWN, centre.x, box.Rect().y / 2.0f);  // on the top bar
    Pump();
    EXPECT_FALSE(engine.Input().IsPressed());

    PushMouse(SDL_MOUSEBUTTONDOWN, centre.x, centre.y);
    Pump();
    EXPECT_TRUE(engine.Input().IsPressed());
    // One window pixel is 1000 / width screen units, which is the most the cut to whole pixels can
    // shift the point; 0.01 covers float rounding.
    EXPECT_NEAR(engine.Input().LastScreenPosition().x, 500, 1000.0f / box.Rect().w + 0.01f);
    EXPECT_NEAR(engine.Input().LastScreenPosition().y, 500, 1000.0f / box.Rect().h + 0.01f);

    // A drag onto the bar and a release there end on the screen's edge.
    PushMouse(SDL_MOUSEMOTION, centre.x, 1);
    PushMouse(SDL_MOUSEBUTTONUP, centre.x, 1);
    Pump();
    EXPECT_FALSE(engine.Input().IsPressed());
    EXPECT_FLOAT_EQ(engine.Input().LastScreenPosition().y, 0);
}

TEST_F(SdlWindowTest, TouchIsAFingerAndItsMouseEchoIsIgnored) {
    Letterbox box = window.CurrentLetterbox(engine);
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 7;
    // Finger positions are fractions of the window, not pixels.
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.5f;
    SDL_PushEvent(&down);
    SDL_Event echo{};  // what SDL adds for the same touch as a mouse press
    echo.type = SDL_MOUSEBUTTONDOWN;
    // This id is the mark that tells the echo from a real mouse. Its position is left at 0,0, so
    // taking it for a press would show up as a wrong position or a pointer still held after the
    // finger lifts.
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&echo);
    Pump();
    ASSERT_TRUE(engine.Input().IsPressed());
    // Taking a window fraction as the same fraction of the screen works because the window has the
    // screen's shape; two window pixels of slack cover rounding.
    EXPECT_NEAR(engine.Input().LastScreenPosition().x, 1080 * 0.25f, 1080.0f / box.Rect().w * 2);
    EXPECT_NEAR(engine.Input().LastScreenPosition().y, 1920 * 0.5f, 1920.0f / box.Rect().h * 2);

    // The copy keeps finger id 7, so the release belongs to the finger that went down.
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    SDL_PushEvent(&up);
    Pump();
    EXPECT_FALSE(engine.Input().IsPressed());
}

TEST_F(SdlWindowTest, EscapeRunsTheEscapeActionAndClosingAsksToQuit) {
    int escapes = 0;
    window.SetEscapeAction([&] { ++escapes; });
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    key.key.repeat = 1;  // a held key repeats: still one escape
    SDL_PushEvent(&key);
    Pump();
    EXPECT_EQ(escapes, 1);
    EXPECT_FALSE(window.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Pump();
    EXPECT_TRUE(window.QuitRequested());
}

// A plain TEST, since the fixture would choose the dummy driver and open a window first.
TEST(SdlWindowNoDisplay, SaysSoInOneLineAndHowToRunHeadless) {
    std::string saved[3];
    const char* names[3] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
    // Kept apart from the text so that a variable that was unset is not brought back as an empty
    // one.
    bool had[3];
    for (int i = 0; i < 3; ++i) {
        const char* v = std::getenv(names[i]);
        had[i] = v != nullptr;
        saved[i] = v ? v : "";
        unsetenv(names[i]);
    }
    LogCapture log;
    SdlWindow window;
    EXPECT_FALSE(window.Open("Two Rooms", 1080, 1920));
    // Restored before the ASSERT below, which would leave the test early and let the cleared
    // variables reach later tests.
    for (int i = 0; i < 3; ++i)
        if (had[i]) setenv(names[i], saved[i].c_str(), 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("No display"), std::string::npos);
    EXPECT_NE(log.Lines()[0].text.find("--headless"), std::string::npos);
}

TEST_F(SdlWindowTest, TheIconIsTheGamesPictureAndAMissingOneIsReported) {
    EXPECT_TRUE(window.SetIcon(std::string(TWOROOMS_TESTS_DIR) + "/../content/pictures/ui/app_icon.svg"));
    LogCapture log;
    EXPECT_FALSE(window.SetIcon("no/such/icon.svg"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no/such/icon.svg"));
}

// The loop draws while something moves and the frame after it stops, then only when
// an event may change the picture; hidden, the game clock and drawing hold.
TEST_F(SdlWindowTest, SettledGameIsNotDrawnAgainAndHiddenHoldsTheClock) {
    // A failed ASSERT in here leaves only the lambda, not the test. The delay lets real time pass,
    // which is what moves the game clock in this loop.
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(window.RunOneFrame(engine));
            SDL_Delay(2);
        }
    };
    frames(2);
    ASSERT_TRUE(window.IsSettled());
    const long long settled = window.FramesDrawn();
    frames(10);
    EXPECT_EQ(window.FramesDrawn(), settled) << "nothing moves: nothing is drawn";

    float value = 0;
    engine.Tweens().To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.05f);
    // The cap stops a stuck tween from hanging the test: 500 frames of at least 2 ms give a 0.05 s
    // tween a full second.
    for (int i = 0; i < 500 && value < 1.0f; ++i) frames(1);
    ASSERT_EQ(value, 1.0f);
    EXPECT_GE(window.FramesDrawn(), settled + 2) << "a running tween is drawn";
    // Gives the loop its one extra frame after the movement stops; the count is taken after it.
    frames(1);
    EXPECT_TRUE(window.IsSettled());
    const long long afterTween = window.FramesDrawn();
    frames(5);
    EXPECT_EQ(window.FramesDrawn(), afterTween) << "the tween's last frame was drawn once, then nothing";

    PushMouse(SDL_MOUSEMOTION, 300, 300);
    frames(1);
    EXPECT_EQ(window.FramesDrawn(), afterTween) << "a pointer moving over the window without a press changes nothing";
    PushMouse(SDL_MOUSEBUTTONDOWN, 300, 300);
    frames(1);
    EXPECT_EQ(window.FramesDrawn(), afterTween + 1) << "a press is drawn";
    EXPECT_FALSE(window.IsSettled()) << "while the pointer is held";
    PushMouse(SDL_MOUSEBUTTONUP, 300, 300);
    frames(2);
    EXPECT_TRUE(window.IsSettled());

    window.Hide();
    frames(1);
    ASSERT_TRUE(window.IsHidden());
    // Read after the frame that took in the hiding, so whatever that frame did is already part of
    // the baseline.
    const float clock = engine.GetClock().UnscaledTime();
    const long long hidden = window.FramesDrawn();
    // At 0.05 s this tween would be over within the 100 ms wait if time still ran, so a value of 1
    // proves the hold.
    engine.Tweens().To<float>([&] { return value; }, [&](float v) { value = v; }, 2.0f, 0.05f);
    SDL_Delay(100);
    frames(5);
    EXPECT_EQ(engine.GetClock().UnscaledTime(), clock) << "hidden, the game clock holds";
    EXPECT_EQ(value, 1.0f) << "hidden, tweens hold";
    EXPECT_EQ(window.FramesDrawn(), hidden);
    window.Show();
    frames(1);
    EXPECT_FALSE(window.IsHidden());
    EXPECT_GT(window.FramesDrawn(), hidden);
    // At least 110 ms passed while hidden (100 plus five frames of 2), so counting them would
    // break the 0.09 limit.
    EXPECT_LT(engine.GetClock().UnscaledTime() - clock, 0.09f) << "the time spent hidden is not game time";
}

}  // namespace
}  // namespace Platform
