/*
 * Turns a playhead in seconds into a fraction of the cycle and hands it to Apply. Spans and resets
 * both end in ApplyAt, so the value follows from the playhead alone, not from the path taken to
 * it.
 */
#include "platform/tween/ValueTween.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Platform {

ValueTween::ValueTween(float duration) : duration_(std::max(0.0f, duration)) {}

ValueTween& ValueTween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

ValueTween& ValueTween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

ValueTween& ValueTween::From(bool from) {
    from_ = from;
    return *this;
}

ValueTween& ValueTween::SetTarget(const SceneObject& object) {
    target_ = object.LifeToken();
    hasTarget_ = true;
    targetObject_ = &object;
    return *this;
}

bool ValueTween::MovesOnlyHidden() const {
    // A tween with actions does not count as hidden, whatever its object does.
    if (!hasTarget_ || !targetObject_ || HasActions()) return false;
    // The expiry test must come first, because targetObject_ may dangle once the token has
    // expired.
    return target_.expired() || !targetObject_->ActiveInHierarchy();
}

void ValueTween::RenderSpan(double, double to, bool, bool) { ApplyAt(to); }

void ValueTween::RenderReset(double playhead) { ApplyAt(playhead); }

void ValueTween::ApplyAt(double playhead) {
    if (TargetGone()) return;
    double fraction = playhead < 0 ? 0 : 1;  // zero length: before or after
    if (duration_ > 0) fraction = std::clamp(playhead / duration_, 0.0, 1.0);
    Apply(static_cast<float>(fraction));
}

}  // namespace Platform
