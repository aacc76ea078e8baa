#pragma once
// Where the simulated phone screen sits in a window: the largest rect of the screen's
// aspect ratio centred in the window's drawable area, with bars on the other sides.
// Converts window pixels to screen pixels for the pointer, and back.
#include <algorithm>
#include <cmath>

#include "platform/scene/Math.h"

namespace Platform {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Letterbox {
public:
    Letterbox(int outputWidth, int outputHeight, int screenWidth, int screenHeight)
        : screenWidth_(std::max(1, screenWidth)), screenHeight_(std::max(1, screenHeight)) {
        outputWidth = std::max(1, outputWidth);
        outputHeight = std::max(1, outputHeight);
        // Fit by width when the window is taller than the screen's shape, else by height.
        if (static_cast<long long>(outputWidth) * screenHeight_ <= static_cast<long long>(outputHeight) * screenWidth_) {
            rect_.w = outputWidth;
            rect_.h = std::max(1, static_cast<int>(std::lround(static_cast<double>(outputWidth) * screenHeight_ / screenWidth_)));
        } else {
            rect_.h = outputHeight;
            rect_.w = std::max(1, static_cast<int>(std::lround(static_cast<double>(outputHeight) * screenWidth_ / screenHeight_)));
        }
        rect_.x = (outputWidth - rect_.w) / 2;
        rect_.y = (outputHeight - rect_.h) / 2;
    }

    // The screen's rect in output pixels.
    const PixelRect& Rect() const { return rect_; }
    // Output pixel -> screen pixel (outside 0..size when the point is on a bar).
    Vec2 ToScreen(Vec2 output) const {
        return {(output.x - rect_.x) * screenWidth_ / static_cast<float>(rect_.w),
                (output.y - rect_.y) * screenHeight_ / static_cast<float>(rect_.h)};
    }
    Vec2 ToOutput(Vec2 screen) const {
        return {rect_.x + screen.x * rect_.w / static_cast<float>(screenWidth_),
                rect_.y + screen.y * rect_.h / static_cast<float>(screenHeight_)};
    }
    // Whether an output pixel lies on the screen rather than on a bar.
    bool Contains(Vec2 output) const {
        return output.x >= rect_.x && output.x < rect_.x + rect_.w && output.y >= rect_.y && output.y < rect_.y + rect_.h;
    }
    // A screen point moved onto the screen's edge when it lies beyond it.
    Vec2 ClampToScreen(Vec2 screen) const {
        return {std::clamp(screen.x, 0.0f, static_cast<float>(screenWidth_)),
                std::clamp(screen.y, 0.0f, static_cast<float>(screenHeight_))};
    }

private:
    int screenWidth_, screenHeight_;
    PixelRect rect_;
};

}  // namespace Platform
