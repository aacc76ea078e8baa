#pragma once
// Owns every running tween and sequence and advances them once a frame.
// The engine holds one (Engine::Get()->Tweens()).

namespace Platform {

class TweenRunner {
public:
    void Update(float deltaTime, float unscaledDeltaTime);
    void KillAll(bool complete);
};

}  // namespace Platform
