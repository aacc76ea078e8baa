#pragma once
// What the player would see, as a PNG, without a window: the frame is drawn by the same
// SdlDrawer as the window's, on a software renderer into a surface of the screen's
// pixel size. The same frame gives the same PNG bytes on every run. The scenario
// runner's `screenshot` command and the drawing tests use it.
#include <memory>
#include <string>

namespace Platform {

class Engine;
class SceneManager;
class ScreenSpace;

class Screenshot {
public:
    Screenshot();
    ~Screenshot();
    Screenshot(const Screenshot&) = delete;
    Screenshot& operator=(const Screenshot&) = delete;

    // Draws the current frame of the loaded scenes (black where nothing is drawn); false
    // after a log line when no renderer could be made. Caches live between renders.
    bool Render(const SceneManager& scenes, const ScreenSpace& screen);
    bool Render(Engine& engine);

    struct Pixel {
        int r = 0, g = 0, b = 0;
        friend bool operator==(const Pixel&, const Pixel&) = default;
    };
    // After Render: one pixel of the picture (black outside it).
    Pixel PixelAt(int x, int y) const;
    int Width() const;
    int Height() const;
    // Writes the last rendered picture; false after a log line when it cannot be written.
    bool SavePng(const std::string& path) const;

    // Render and SavePng.
    bool Write(Engine& engine, const std::string& path);

    // Rasterisations and text textures made so far (the caching tests read them).
    int PictureRasterCount() const;
    int TextRenderCount() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Platform
