#pragma once
// A tween of one value of type T (float, int, Vec2, Vec3, Color) read and written through
// a getter and a setter.
#include <cmath>
#include <concepts>
#include <functional>
#include <utility>

#include "platform/tween/TweenValues.h"
#include "platform/tween/ValueTween.h"

namespace Platform {

// The start is read when the tween starts, not when it is made, so tweens placed one
// after another in a sequence continue from each other.
template <class T>
class PropertyTween final : public ValueTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    // `value` is the end (or, for a from-tween, the start; with SetRelative, the change).
    PropertyTween(Getter get, Setter set, T value, float duration)
        : ValueTween(duration), get_(std::move(get)), set_(std::move(set)), given_(value) {}

    // Euler angles: each angle turns the short way (at most 180 degrees) to its end.
    PropertyTween& SetShortestTurn(bool shortest = true)
        requires std::same_as<T, Vec3>
    {
        shortestTurn_ = shortest;
        return *this;
    }

    // Where the tween goes from and to; known once it has started.
    T StartValue() const { return start_; }
    T EndValue() const { return end_; }

private:
    void Startup() override {
        if (TargetGone()) return;
        const T current = get_();
        const T given = IsRelative() ? TweenAdd(current, given_) : given_;
        start_ = IsFrom() ? given : current;
        end_ = IsFrom() ? current : given;
        if constexpr (std::same_as<T, Vec3>) {
            if (shortestTurn_) end_ = start_ + Vec3{ShortTurn(end_.x - start_.x), ShortTurn(end_.y - start_.y),
                                                    ShortTurn(end_.z - start_.z)};
        }
    }

    void Apply(float fraction) override {
        T value = TweenMix(start_, end_, ApplyEase(GetEase(), fraction));
        if (fraction <= 0) value = start_;
        if (fraction >= 1) value = end_;
        if (const int shift = IncrementIndex(); shift != 0)
            value = TweenAdd(value, TweenScale(TweenSubtract(end_, start_), static_cast<float>(shift)));
        set_(value);
    }

    static float ShortTurn(float degrees) { return std::remainder(degrees, 360.0f); }

    Getter get_;
    Setter set_;
    T given_;
    T start_{};
    T end_{};
    bool shortestTurn_ = false;
};

}  // namespace Platform
