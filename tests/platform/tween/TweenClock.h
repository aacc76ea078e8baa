#pragma once
// Test fixture: a tween runner stepped frame by frame at 60 frames per second, as the
// engine steps it, with the number of the current frame for timing checks.
#include <gtest/gtest.h>

#include "platform/tween/TweenRunner.h"

class TweenClock : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            runner.Update(kFrame, kFrame);
        }
    }

    Platform::TweenRunner runner;
    int frame = 0;  // frames stepped so far; time = frame / 60 s
};
