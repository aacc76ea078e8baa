#pragma once
// The canvas: 1024 interface units wide, as tall as the screen's aspect ratio says,
// origin at the centre, y up. Converts between screen pixels and canvas units.
#include "platform/scene/Math.h"

namespace Platform {

class ScreenSpace {
public:
    static constexpr float kReferenceWidth = 1024.0f;

    void SetScreen(int widthPx, int heightPx) {
        width_ = widthPx > 0 ? widthPx : 1;
        height_ = heightPx > 0 ? heightPx : 1;
    }
    int WidthPx() const { return width_; }
    int HeightPx() const { return height_; }
    float CanvasWidth() const { return kReferenceWidth; }
    float CanvasHeight() const { return kReferenceWidth * height_ / width_; }
    float PixelsPerUnit() const { return width_ / kReferenceWidth; }

    Vec2 ScreenToCanvas(Vec2 px) const {
        return {(px.x / width_ - 0.5f) * CanvasWidth(), (0.5f - px.y / height_) * CanvasHeight()};
    }
    Vec2 CanvasToScreen(Vec2 c) const {
        return {(c.x / CanvasWidth() + 0.5f) * width_, (0.5f - c.y / CanvasHeight()) * height_};
    }

private:
    int width_ = 1080;
    int height_ = 1920;
};

}  // namespace Platform
