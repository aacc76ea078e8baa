#pragma once
// The game's desktop window: a resizable portrait window showing the simulated phone
// screen scaled to fit, letterboxed to keep the screen's aspect ratio. The mouse (and
// touch, where SDL gets it) acts as the finger: presses, moves while pressed and
// releases go to Engine::Input() in screen pixels of the simulated screen. F11 toggles
// full screen, Escape (and the back key) runs the escape action, closing the window
// asks to quit. main owns one and runs the frame loop with it.
#include <functional>
#include <memory>
#include <string>

#include "platform/sdl/Letterbox.h"

namespace Platform {

class Engine;

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Opens the window for a screen of screenWidth x screenHeight pixels. Without a
    // display it logs one line saying so (and how to run headless) and returns false.
    // With atFullSize the window has the screen's own size instead of being scaled
    // down to fit the desktop (for measuring frames at the phone's resolution).
    bool Open(const std::string& title, int screenWidth, int screenHeight, bool atFullSize = false);
    bool IsOpen() const;
    // Shows the picture (an SVG file, drawn at 64 pixels) as the window's icon; false,
    // after one log line, when it cannot be read.
    bool SetIcon(const std::string& svgFile);

    // Handles the window's pending events, feeding the pointer to engine.Input().
    void HandleEvents(Engine& engine);
    // Draws the loaded scenes letterboxed into the window and shows the frame.
    void Present(Engine& engine);
    // One step of the frame loop, for Run or a loop driven from outside (a browser's
    // animation frames): events, engine.Frame (the real time elapsed, at most 1/15 s a
    // frame), and Present when the picture may have changed. While the engine is
    // settled (Engine::IsSettled) no frame is drawn unless input comes, the window is
    // shown again or resized, or once a second; while the window is minimised or
    // hidden the game clock, drawing and sounds hold. False once quit is asked.
    bool RunOneFrame(Engine& engine);
    // The next RunOneFrame gives the engine no time: the time since the last one was
    // spent where the game holds (a browser's page that was hidden gets no frames).
    void RestartClock();
    // After the last RunOneFrame: nothing moves / the window is minimised or hidden.
    bool IsSettled() const;
    bool IsHidden() const;
    // Frames presented since the window opened.
    long long FramesDrawn() const;
    // Frames until quit is asked (or for `seconds` of real time when more than 0):
    // RunOneFrame about 60 times a second while something moves, and in between waits
    // for events while settled or hidden.
    void Run(Engine& engine, double seconds = 0);
    // Unmaps and maps the window again, as minimising and restoring it do.
    void Hide();
    void Show();

    void SetEscapeAction(std::function<void()> action);
    bool QuitRequested() const;
    void RequestQuit();
    void ToggleFullScreen();
    bool IsFullScreen() const;

    // Where the screen sits in the window's drawable area now.
    Letterbox CurrentLetterbox(Engine& engine) const;
    // The renderer in use ("opengl", "software", ...).
    std::string RendererName() const;

    // For measuring frames. PresentTextureCopy shows one screen-sized texture copied
    // over the whole output: the least any frame costs on this renderer. Finish waits
    // until the renderer has carried out everything handed to it (a GL renderer queues
    // its drawing), so a frame's time includes the drawing itself.
    void PresentTextureCopy();
    // Clears the output and shows it: what a bare SDL program does once a frame.
    void PresentClear();
    void Finish();

private:
    // Waits until the next frame is due: the rest of 1/60 s while something moves, for
    // an event (or the wake-up) while settled or hidden; never longer than longestMs.
    void WaitForNextFrame(unsigned frameStart, unsigned longestMs);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
