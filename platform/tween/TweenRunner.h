#pragma once
// Makes tweens and sequences, owns the running ones and advances them once a frame. The
// engine holds one (Engine::Get()->Tweens()); everything that animates asks it.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Math.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/Sequence.h"

namespace Platform {

class SceneObject;
class Group;
class Graphic;
class Text;
class Image;

// A tween made here starts playing on the next Update (pause it at once to hold it back).
// Actions may make, complete or kill tweens, the running one and KillAll included, while
// Update is going on.
class TweenRunner {
public:
    TweenRunner() = default;
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // A tween of any value through a getter and a setter, to `end` over `duration` seconds.
    template <class T>
    std::shared_ptr<PropertyTween<T>> To(std::function<T()> get, std::function<void(T)> set, T end,
                                         float duration);
    // An empty sequence; fill it in the same frame.
    std::shared_ptr<Sequence> NewSequence();

    // Tweens of an object's fields. Each is bound to the object: it touches nothing once
    // the object is destroyed and dies with it silently.
    std::shared_ptr<PropertyTween<Vec3>> Move(SceneObject& object, Vec3 to, float duration);  // local
    std::shared_ptr<PropertyTween<float>> MoveX(SceneObject& object, float x, float duration);
    std::shared_ptr<PropertyTween<float>> MoveY(SceneObject& object, float y, float duration);
    std::shared_ptr<PropertyTween<Vec3>> MoveWorld(SceneObject& object, Vec3 to, float duration);
    // Local euler angles in degrees; turns beyond 360 as given unless SetShortestTurn().
    std::shared_ptr<PropertyTween<Vec3>> Rotate(SceneObject& object, Vec3 euler, float duration);
    std::shared_ptr<PropertyTween<Vec3>> Scale(SceneObject& object, Vec3 to, float duration);
    std::shared_ptr<PropertyTween<Vec2>> Size(SceneObject& object, Vec2 to, float duration);  // rect size

    // Tweens of a component's fields, bound to its object; the component must live as long.
    std::shared_ptr<PropertyTween<float>> Fade(Group& group, float alpha, float duration);
    std::shared_ptr<PropertyTween<float>> Fade(Graphic& graphic, float alpha, float duration);  // colour alpha
    std::shared_ptr<PropertyTween<Color>> Tint(Graphic& graphic, Color to, float duration);
    std::shared_ptr<PropertyTween<float>> Fill(Image& image, float amount, float duration);
    // Reveals the text letter by letter: visible letters go from 0 to the letter count
    // (read each frame, so the text may be set after this call), linear unless eased.
    std::shared_ptr<PropertyTween<float>> Reveal(Text& text, float duration);

    // Advances every outermost tween by the frame's time (unscaled ones by unscaledDeltaTime).
    // Tweens made during Update first move on the next one.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Ends every tween, completing each first when asked. Tweens that the completions make
    // keep running.
    void KillAll(bool complete);
    // Ends the tweens bound or linked to the object; returns how many.
    int KillTweensOf(const SceneObject& object, bool complete = false);
    // Outermost tweens not yet ended.
    int ActiveCount() const;
    // Outermost tweens not yet ended that would end by themselves: endless loops left out.
    int FiniteActiveCount() const;
    // Outermost tweens not yet ended, not paused, and not moving only hidden objects:
    // those that change anything on screen.
    int PlayingCount() const;

private:
    template <class T> std::shared_ptr<T> Add(std::shared_ptr<T> tween);
    std::vector<std::shared_ptr<Tween>> Outermost() const;

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> updating_;  // the tweens of the Update under way
};

// ---- templates ----

template <class T>
std::shared_ptr<PropertyTween<T>> TweenRunner::To(std::function<T()> get, std::function<void(T)> set, T end,
                                                  float duration) {
    return Add(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), end, duration));
}

template <class T> std::shared_ptr<T> TweenRunner::Add(std::shared_ptr<T> tween) {
    tweens_.push_back(tween);
    return tween;
}

}  // namespace Platform
