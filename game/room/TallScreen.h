#pragma once
// The tall-screen rule of the game's layout components: a screen whose height
// divided by its width is 2.0 or more gets the tall layout.
namespace Quince {

class TallScreen {
public:
    static constexpr double kTallRatio = 2.0;
    static bool IsTall(int widthPx, int heightPx) {
        return widthPx > 0 && static_cast<double>(heightPx) / widthPx >= kTallRatio;
    }
    // The running engine's screen; false without an engine.
    static bool IsTall();
};

}  // namespace Quince
