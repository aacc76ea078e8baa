/*
 * Turns the seconds given to Advance into a scaled and an unscaled timeline; the time getters keep
 * their values until the next Advance.
 */
#pragma once
// The game clock: scaled and unscaled time, advanced only by the frame loop.
namespace Platform {

class Clock {
public:
    float Time() const { return time_; }
    float UnscaledTime() const { return unscaledTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    long FrameCount() const { return frameCount_; }
    float TimeScale() const { return timeScale_; }
    // A negative scale becomes 0, which stops scaled time but never runs it backwards.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    void Advance(float unscaledSeconds) {
        unscaledDeltaTime_ = unscaledSeconds;
        // At scale 0.5 a frame of 0.02 s adds 0.01 to time_ and 0.02 to unscaledTime_.
        deltaTime_ = unscaledSeconds * timeScale_;
        unscaledTime_ += unscaledSeconds;
        time_ += deltaTime_;
        ++frameCount_;
    }

private:
    float time_ = 0, unscaledTime_ = 0, deltaTime_ = 0, unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    long frameCount_ = 0;
};

}  // namespace Platform
