#pragma once
// A tween that drives one value from a start to an end: the easing, from-tweens and
// relative ends that all value tweens share. PropertyTween<T> holds the value itself.
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {

class SceneObject;

class ValueTween : public Tween {
public:
    ValueTween& SetEase(Ease ease);
    // The given value is added to the value the tween starts from.
    ValueTween& SetRelative(bool relative = true);
    // The given value is where the tween starts (it jumps there when it starts) and the
    // current value is where it ends. With SetRelative, it starts at current + given.
    ValueTween& From(bool from = true);
    // The tween touches nothing once the object is destroyed, and dies with it.
    ValueTween& SetTarget(const SceneObject& object);

    // The settings of Tween, returning this kind so that calls chain in any order.
    ValueTween& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    ValueTween& SetLoops(int cycles, LoopType type = LoopType::Restart) {
        Tween::SetLoops(cycles, type);
        return *this;
    }
    ValueTween& SetUnscaled(bool unscaled = true) { Tween::SetUnscaled(unscaled); return *this; }
    ValueTween& SetLink(const SceneObject& object) { Tween::SetLink(object); return *this; }
    ValueTween& OnStart(Action action) { Tween::OnStart(std::move(action)); return *this; }
    ValueTween& OnUpdate(Action action) { Tween::OnUpdate(std::move(action)); return *this; }
    ValueTween& OnComplete(Action action) { Tween::OnComplete(std::move(action)); return *this; }

    Ease GetEase() const { return ease_; }

protected:
    explicit ValueTween(float duration);

    // Sets the value at progress `fraction` of a cycle (0 start, 1 end), not yet eased.
    virtual void Apply(float fraction) = 0;
    bool IsRelative() const { return relative_; }
    bool IsFrom() const { return from_; }
    bool TargetGone() const { return hasTarget_ && target_.expired(); }
    bool MovesOnlyHidden() const override;

private:
    double CycleDuration() const override { return duration_; }
    void RenderSpan(double from, double to, bool runCallbacks, bool fromIncluded) override;
    void RenderReset(double playhead) override;
    void ApplyAt(double playhead);

    double duration_;
    Ease ease_ = kDefaultEase;
    bool relative_ = false;
    bool from_ = false;
    const SceneObject* targetObject_ = nullptr;  // read only while target_ lives
};

}  // namespace Platform
