#include "game/settings/VolumeBar.h"

#include <algorithm>
#include <cmath>

#include "app/touch/ETDrag.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Quince {

namespace {
// Changes smaller than this are the knob resting where SetValue put it.
constexpr float kValueStep = 1e-4f;

float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }
}  // namespace

void VolumeBar::Awake() {
    value = Clamp01(value);
    // Code that builds a bar sets the knob after this; a missing knob is reported by Update.
    if (HookKnob(false)) SetValue(value);
}

bool VolumeBar::HookKnob(bool report) {
    if (drag_) return true;
    drag_ = knob ? knob->GetComponent<Ember::ETDrag>() : nullptr;
    if (!drag_) {
        if (report && !loggedNoKnob_)
            Platform::Log::Error("VolumeBar [ " + GetObject()->Name() + " ] > ドラッグできるつまみ (knob#ETDrag) がないよ");
        loggedNoKnob_ = loggedNoKnob_ || report;
        return false;
    }
    const float y = knob->localPosition.y;
    drag_->setRange = true;
    drag_->refRect = nullptr;
    drag_->beginRangePoint = {KnobXFor(0), y};
    drag_->endRangePoint = {KnobXFor(1), y};
    // The last step of a drag may land after this frame's update.
    drag_->AddOnPointerUpAction([this] { FollowKnob(); });
    return true;
}

float VolumeBar::KnobXFor(float atValue) const {
    const float width = GetObject()->rectSize.x;
    return -width / 2 + atValue * width;
}

float VolumeBar::ValueAtKnob() const {
    const float width = GetObject()->rectSize.x;
    if (width <= 0) return value;
    return Clamp01((knob->localPosition.x + width / 2) / width);
}

void VolumeBar::SetValue(float newValue) {
    value = Clamp01(newValue);
    if (knob) knob->localPosition.x = KnobXFor(value);
    ShowFill();
}

void VolumeBar::Update(float) {
    if (HookKnob(true)) FollowKnob();
}

void VolumeBar::FollowKnob() {
    const float atKnob = ValueAtKnob();
    if (std::fabs(atKnob - value) < kValueStep) return;
    value = atKnob;
    ShowFill();
    if (ValueChanged) ValueChanged(value);
}

void VolumeBar::ShowFill() {
    if (fill) fill->fillAmount = value;
}

}  // namespace Quince
