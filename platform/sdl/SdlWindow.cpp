/*
 * Opens the game's window, turns SDL events into engine input and draws only when the picture may
 * have changed. Each RunOneFrame measures the time passed, handles the waiting events, moves the
 * engine on and presents if needed. WaitForNextFrame then sleeps by the settled and hidden flags
 * which that frame left in Impl. Mouse and finger are merged into one pointer, whose position goes
 * from window to output pixels and through the Letterbox to the engine's screen. Open has to
 * succeed first, or Run returns at once.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlDrawer.h"

namespace Platform {
namespace {

// The longest step a moving frame may take: after a stall of 2 seconds the engine goes on by about
// 67 ms, so motion doesn't leap.
constexpr float kLongestFrame = 1.0f / 15.0f;
constexpr Uint32 kFrameMs = 16;
// While the game is settled the window still wakes this often, runs a frame (timers
// such as the play time see the time that passed) and draws it.
constexpr Uint32 kSettledWakeMs = 1000;
// Means no time limit. As the largest Uint32 it loses against any real wait in std::min, but it
// must not reach an int timeout, so the hidden case tests for it.
constexpr Uint32 kForever = 0xffffffffu;

// An explicitly chosen driver counts even with no desktop session. Variables that are set but
// empty count as missing.
bool HasDisplay() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also reads SDL_VIDEODRIVER
    if (driver && *driver) return true;                       // asked for explicitly
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Whether the event may change what the window shows: a pointer moving over the window
// without being held changes nothing.
bool MayChangePicture(const SDL_Event& e, bool pressed) {
    // Decides whether a settled window is redrawn for an event. A new kind of event handled in
    // HandleEvents belongs here too, or its effect may not show until the next wake-up.
    switch (e.type) {
        case SDL_WINDOWEVENT:
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: return true;
        case SDL_MOUSEMOTION:
        case SDL_FINGERMOTION: return pressed;
        default: return false;
    }
}

}  // namespace

// Owns the SDL objects and the state of pointer and frame loop. The engine is passed in with each
// call and not kept.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDrawer> drawer;
    SDL_Texture* copySource = nullptr;  // PresentTextureCopy's texture, made on first use
    bool videoStarted = false;
    bool quit = false;
    std::function<void()> escape;
    // The one pointer the game follows: the mouse or the first finger down.
    bool pressed = false;
    bool byFinger = false;
    SDL_FingerID finger = 0;
    // The last position sent to the engine, used to end a press when an event without a position
    // takes it away.
    Vec2 lastScreen;
    // The frame loop (RunOneFrame).
    Uint64 before = 0;         // performance counter at the last frame; 0 before the first
    bool settled = false;      // the engine was settled after the last frame
    bool hidden = false;       // minimised or hidden: no frames, no drawing, sounds held
    bool drawWanted = false;   // an event of this frame asks for a new picture
    Uint32 lastDrawn = 0;      // SDL_GetTicks of the last Present
    long long framesDrawn = 0;

    void SetHidden(Engine& engine, bool on) {
        // One change can bring several events, such as shown and then restored; only the first may
        // act, so the sounds are held and let go once.
        if (hidden == on) return;
        hidden = on;
        engine.Audio().HoldAll(on);
        // The time spent hidden is not game time.
        if (!on) before = SDL_GetPerformanceCounter();
        drawWanted = true;
        Log::Info(on ? "Window hidden: the game holds still" : "Window shown: the game goes on");
    }

    // The order matters: destroying a renderer frees its textures, so the drawer and the copy
    // texture have to go before it, and the window after it. Each step is tested because Open can
    // fail halfway. The video subsystem is left only if Open started it.
    ~Impl() {
        drawer.reset();
        if (copySource) SDL_DestroyTexture(copySource);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Vec2 OutputSize() const {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // Window coordinates (points) to output pixels: they differ on high-density displays.
    Vec2 WindowToOutput(float x, float y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        Vec2 out = OutputSize();
        // A window 800 points wide with an output of 1600 pixels turns x = 100 into 200. A window
        // size of 0 passes the coordinate through and avoids the division.
        return {ww > 0 ? x * out.x / ww : x, wh > 0 ? y * out.y / wh : y};
    }

    void Press(Engine& engine, Vec2 output) {
        Letterbox box = Box(engine);
        // While one press is held, a second is refused, so the engine gets one Down for each Up.
        if (pressed || !box.Contains(output)) return;  // a press on a bar touches nothing
        pressed = true;
        lastScreen = box.ToScreen(output);
        engine.Input().Down(lastScreen);
    }
    void Drag(Engine& engine, Vec2 output) {
        if (!pressed) return;
        Letterbox box = Box(engine);
        // A drag that leaves the picture goes on at its nearest edge, so a held control keeps
        // following.
        lastScreen = box.ClampToScreen(box.ToScreen(output));
        engine.Input().Move(lastScreen);
    }
    // Unlike Press, this accepts a point on the bars: a press that began on the picture must end
    // wherever it is let go.
    void Release(Engine& engine, Vec2 output) {
        if (!pressed) return;
        Letterbox box = Box(engine);
        lastScreen = box.ClampToScreen(box.ToScreen(output));
        engine.Input().Up(lastScreen);
        pressed = false;
        // Lets the mouse be heard again after a touch.
        byFinger = false;
    }
    // Worked out afresh at each call, so a resized window or another screen size needs no extra
    // step.
    Letterbox Box(Engine& engine) const {
        Vec2 out = OutputSize();
        return Letterbox(static_cast<int>(out.x), static_cast<int>(out.y), engine.Screen().WidthPx(),
                         engine.Screen().HeightPx());
    }
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}
SdlWindow::~SdlWindow() = default;

bool SdlWindow::IsOpen() const { return impl_->window != nullptr; }

// Each failure is logged and returns false with window still null, so IsOpen tells the truth. A
// call on an open window changes nothing.
bool SdlWindow::Open(const std::string& title, int screenWidth, int screenHeight, bool atFullSize) {
    if (impl_->window) return true;
    if (!HasDisplay()) {
        Log::Error("No display found: start the game from a desktop session, or run it headless: "
                   "tworooms --headless --script FILE");
        return false;
    }
    // Asks for smooth scaling. SDL reads this hint when a texture is created, so it has to be set
    // before the drawer makes any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a finger as well
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display could be opened (") + SDL_GetError() +
                   "); run headless: tworooms --headless --script FILE");
        return false;
    }
    impl_->videoStarted = true;

    // The screen scaled down to fit the desktop, keeping its shape.
    SDL_Rect usable{0, 0, screenWidth, screenHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 720};
    // Uses at most 90 percent of the desktop and never enlarges. A 1080 by 1920 screen on a 1920
    // by 1080 desktop has the limits 1, 1.6 and about 0.506, so the window is about 546 by 972.
    float scale = std::min({1.0f, 0.9f * usable.w / screenWidth, 0.9f * usable.h / screenHeight});
    if (atFullSize) scale = 1.0f;
    int width = std::max(1, static_cast<int>(screenWidth * scale));
    int height = std::max(1, static_cast<int>(screenHeight * scale));
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl_->window) {
        Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        return false;
    }
    SDL_SetWindowMinimumSize(impl_->window, 180, 320);
    // Vertical sync paces the loop when it is there. The software renderer tried next runs without
    // it, and WaitForNextFrame then does the pacing.
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        Log::Error(std::string("The window has no renderer: ") + SDL_GetError());
        // A window that can't be drawn to is taken back, so that IsOpen says false.
        SDL_DestroyWindow(impl_->window);
        impl_->window = nullptr;
        return false;
    }
    // Made last because it needs the renderer, which it borrows for as long as it lives.
    impl_->drawer = std::make_unique<SdlDrawer>(impl_->renderer);
    impl_->drawer->SetSkipCovered(true);
    Log::Info("Window: " + std::to_string(width) + "x" + std::to_string(height) + " showing a " +
              std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + " screen, " + RendererName() +
              " renderer");
    return true;
}

bool SdlWindow::SetIcon(const std::string& svgFile) {
    if (!impl_->window) return false;
    constexpr int kIconPixels = 64;
    SDL_RWops* in = SDL_RWFromFile(svgFile.c_str(), "rb");
    SDL_Surface* icon = in ? IMG_LoadSizedSVG_RW(in, kIconPixels, kIconPixels) : nullptr;
    // The SVG loader leaves the stream open, so it is closed here whether the loading worked or
    // not.
    if (in) SDL_RWclose(in);
    if (!icon) {
        Log::Warning("The window icon " + svgFile + " cannot be read: " + SDL_GetError());
        return false;
    }
    SDL_SetWindowIcon(impl_->window, icon);
    // SDL keeps a copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

// Gives an empty string when there is no renderer or its name is not known, so callers need no
// test for null.
std::string SdlWindow::RendererName() const {
    SDL_RendererInfo info{};
    if (!impl_->renderer || SDL_GetRendererInfo(impl_->renderer, &info) != 0 || !info.name) return "";
    return info.name;
}

void SdlWindow::HandleEvents(Engine& engine) {
    if (!impl_->window) return;
    Impl& w = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Asked before the event is handled, so w.pressed is still the state in which the event
        // arrived.
        if (MayChangePicture(e, w.pressed)) w.drawWanted = true;
        switch (e.type) {
            // Only sets a flag. The rest of the queue is still handled, and RunOneFrame looks at
            // the flag afterwards.
            case SDL_QUIT: w.quit = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) w.quit = true;
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN)
                    w.SetHidden(engine, true);
                if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    w.SetHidden(engine, false);
                // A press that loses the window ends there, or a control would stay held.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && w.pressed) {
                    // The focus event has no position, so the press ends where the pointer was
                    // last seen. pressed is cleared too, so the real button release that may
                    // follow is ignored.
                    engine.Input().Up(w.lastScreen);
                    w.pressed = w.byFinger = false;
                }
                break;
            case SDL_KEYDOWN:
                // Without this, holding F11 down would switch full screen on and off over and
                // over.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
                else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    if (w.escape) w.escape();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events that SDL makes from touches are left out, since the finger events
                // below handle them. While a finger holds the press, the real mouse is ignored as
                // well.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !w.byFinger)
                    w.Press(engine, w.WindowToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && !w.byFinger)
                    w.Drag(engine, w.WindowToOutput(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !w.byFinger)
                    w.Release(engine, w.WindowToOutput(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
                if (!w.pressed) {
                    Vec2 out = w.OutputSize();
                    // Finger positions run from 0 to 1 across the window, so they are multiplied
                    // by the output size: 0.5 of 1080 is 540.
                    w.Press(engine, {e.tfinger.x * out.x, e.tfinger.y * out.y});
                    // Press refuses a touch on the bars. Claiming the finger regardless would shut
                    // out the mouse with no press to end it.
                    if (w.pressed) {
                        w.byFinger = true;
                        w.finger = e.tfinger.fingerId;
                    }
                }
                break;
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                // Other fingers neither move nor end the press; only the one that began it does.
                if (w.pressed && w.byFinger && e.tfinger.fingerId == w.finger) {
                    Vec2 out = w.OutputSize();
                    Vec2 at{e.tfinger.x * out.x, e.tfinger.y * out.y};
                    if (e.type == SDL_FINGERMOTION) w.Drag(engine, at);
                    else w.Release(engine, at);
                }
                break;
            default: break;
        }
    }
}

void SdlWindow::Present(Engine& engine) {
    if (!impl_->renderer) return;
    Letterbox box = impl_->Box(engine);
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    // Blacks out the whole output, including the bars that the drawer never paints, as it stays
    // inside box.Rect(). A presented back buffer has no dependable content, so each picture is
    // painted in full.
    SDL_RenderClear(impl_->renderer);
    impl_->drawer->Draw(engine.Scenes(), engine.Screen(), box.Rect());
    SDL_RenderPresent(impl_->renderer);
    ++impl_->framesDrawn;
}

// Returns false once the game should end. A hidden window returns true without a picture, so the
// loop goes on waiting.
bool SdlWindow::RunOneFrame(Engine& engine) {
    Impl& w = *impl_;
    if (!w.window || w.quit || engine.QuitRequested()) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float elapsed =
        w.before == 0 ? 0.0f
                      : static_cast<float>(static_cast<double>(now - w.before) /
                                           static_cast<double>(SDL_GetPerformanceFrequency()));
    w.before = now;
    // Cleared before the events are handled, because HandleEvents and SetHidden set it again for
    // this frame.
    w.drawWanted = false;
    const bool wasSettled = w.settled;
    // Time that passed while nothing moved (the loop waited for input) goes to the
    // engine first, in a frame of its own: timers see it, and a tween that this
    // frame's input starts does not jump ahead by it.
    if (wasSettled && !w.hidden) engine.Frame(elapsed);
    HandleEvents(engine);
    // Asked again because the events, or the engine frame above, may have asked to quit.
    if (w.quit || engine.QuitRequested()) return false;
    if (w.hidden) return true;
    engine.Frame(wasSettled ? 0.0f : std::min(elapsed, kLongestFrame));
    w.settled = engine.IsSettled();
    // A settled engine changed nothing since the picture on screen, unless an event
    // came (input, the window shown again or resized) or the wake-up is due.
    const Uint32 ticks = SDL_GetTicks();
    // Uses the state from before this frame, so the frame in which the engine comes to rest is
    // still drawn. Testing w.settled would leave the picture one step short. The unsigned
    // difference stays right when the tick counter wraps.
    if (!wasSettled || w.drawWanted || ticks - w.lastDrawn >= kSettledWakeMs) {
        Present(engine);
        w.lastDrawn = ticks;
    }
    return true;
}

// Makes the next frame count as the first, so time spent outside the loop is not handed to the
// engine.
void SdlWindow::RestartClock() { impl_->before = 0; }

bool SdlWindow::IsSettled() const { return impl_->settled; }
bool SdlWindow::IsHidden() const { return impl_->hidden; }
long long SdlWindow::FramesDrawn() const { return impl_->framesDrawn; }

void SdlWindow::Hide() {
    if (impl_->window) SDL_HideWindow(impl_->window);
}

void SdlWindow::Show() {
    if (impl_->window) SDL_ShowWindow(impl_->window);
}

// Sleeps until there may be work: hidden waits for an event, settled for an event or the wake-up,
// moving for the rest of the frame. The waits take no event out of the queue (nullptr), so the
// next HandleEvents still finds it.
void SdlWindow::WaitForNextFrame(Uint32 frameStart, Uint32 longestMs) {
    if (impl_->hidden) {
        // Until shown again (or asked to quit).
        if (longestMs == kForever) SDL_WaitEvent(nullptr);
        else SDL_WaitEventTimeout(nullptr, static_cast<int>(longestMs));
    } else if (impl_->settled) {
        const Uint32 since = SDL_GetTicks() - impl_->lastDrawn;
        // Drawn 300 ms ago leaves 700 to wait. If the wake-up is overdue the wait is 1 ms, where
        // the unsigned subtraction would wrap to a huge number.
        const Uint32 wait = since < kSettledWakeMs ? kSettledWakeMs - since : 1;
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(wait, longestMs)));
    } else {
        // Without vertical sync (the software renderer) keep to about 60 frames a second.
        const Uint32 spent = SDL_GetTicks() - frameStart;
        // A frame that took 5 ms sleeps 11 more; one that already took 16 or longer goes straight
        // on.
        if (spent < kFrameMs) SDL_Delay(kFrameMs - spent);
    }
}

// Runs until the game ends or, if seconds is above 0, until that time is over.
void SdlWindow::Run(Engine& engine, double seconds) {
    const Uint64 end = SDL_GetPerformanceCounter() +
                       static_cast<Uint64>(seconds * static_cast<double>(SDL_GetPerformanceFrequency()));
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const Uint64 now = SDL_GetPerformanceCounter();
        if (seconds > 0 && now >= end) return;
        const Uint32 frameStart = SDL_GetTicks();
        if (!RunOneFrame(engine)) return;
        // Milliseconds left, with 1 added so that a fraction doesn't become a wait of 0: 250.4
        // gives 251. The std::min keeps the unsigned subtraction from wrapping once the end has
        // passed.
        const Uint32 left = seconds > 0 ? static_cast<Uint32>(1000.0 * static_cast<double>(end - std::min(end, SDL_GetPerformanceCounter())) / frequency) + 1
                                        : kForever;
        WaitForNextFrame(frameStart, left);
    }
}

// Called from HandleEvents for Escape and for the back key. An empty function switches this off.
void SdlWindow::SetEscapeAction(std::function<void()> action) { impl_->escape = std::move(action); }
bool SdlWindow::QuitRequested() const { return impl_->quit; }
// Takes effect the next time RunOneFrame looks at the flag.
void SdlWindow::RequestQuit() { impl_->quit = true; }

void SdlWindow::ToggleFullScreen() {
    if (!impl_->window) return;
    // The desktop kind of full screen keeps the display's resolution. The new output size is
    // picked up by Box at the next draw.
    SDL_SetWindowFullscreen(impl_->window, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::IsFullScreen() const {
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Presents one copy of a texture as large as the output, with no engine or drawer involved. The
// texture is kept between calls, so only the first call, or one after a change of size, pays for
// making it.
void SdlWindow::PresentTextureCopy() {
    Impl& w = *impl_;
    if (!w.renderer) return;
    Vec2 out = w.OutputSize();
    const int width = static_cast<int>(out.x), height = static_cast<int>(out.y);
    int textureWidth = 0, textureHeight = 0;
    if (w.copySource) SDL_QueryTexture(w.copySource, nullptr, nullptr, &textureWidth, &textureHeight);
    if (!w.copySource || textureWidth != width || textureHeight != height) {
        if (w.copySource) SDL_DestroyTexture(w.copySource);
        w.copySource = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!w.copySource) return;
        // A gradient, so the copy is not of a uniform colour.
        std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[static_cast<size_t>(y) * width + x] =
                    0xff000000u | (static_cast<Uint32>(x * 255 / width) << 16) | (static_cast<Uint32>(y * 255 / height) << 8);
        // The pitch is in bytes: 4 for each ARGB pixel.
        SDL_UpdateTexture(w.copySource, nullptr, pixels.data(), width * 4);
    }
    SDL_RenderSetClipRect(w.renderer, nullptr);
    SDL_RenderCopy(w.renderer, w.copySource, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
}

// Clears and presents as Present does, but without the scene, and leaves framesDrawn as it is.
void SdlWindow::PresentClear() {
    if (!impl_->renderer) return;
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
}

// Waits until the drawing asked for so far is done. SDL first has to hand over the commands it has
// gathered, or glFinish would not wait for them.
void SdlWindow::Finish() {
    if (!impl_->renderer) return;
    SDL_RenderFlush(impl_->renderer);
    const std::string name = RendererName();
    // A prefix test, so that names such as opengles2 match as well as opengl.
    if (name.rfind("opengl", 0) != 0) return;  // the software renderer draws as it is asked
    using FinishFunction = void (*)();
    // Looked up on the first call that gets here and then kept; if the lookup finds nothing, the
    // wait is left out.
    static FinishFunction finish = reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
    if (finish) finish();
}

Letterbox SdlWindow::CurrentLetterbox(Engine& engine) const { return impl_->Box(engine); }

}  // namespace Platform
