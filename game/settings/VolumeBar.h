#pragma once
// The volume bar of the settings panel: a knob dragged along the bar's own width
// gives a value from 0 (left end) to 1 (right end). GameConfig listens to its changes
// and sets it from the stored volume when the panel opens.
#include <functional>

#include "platform/scene/Component.h"

namespace Platform {
class Image;
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {
class ETDrag;
}

namespace Quince {

// The knob is a child of the bar carrying an ETDrag; the bar keeps it between its two
// ends and on its own line. The fill, when given, shows the value as its fill amount.
class VolumeBar : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<VolumeBar>& type);

    void Awake() override;
    void Update(float deltaTime) override;

    float GetValue() const { return value; }
    // Places the knob (values outside 0..1 are clamped) without telling the listener.
    void SetValue(float newValue);
    // Run with the new value whenever dragging the knob changes it (replaces any earlier one).
    void SetValueChangedAction(std::function<void(float)> f) { ValueChanged = std::move(f); }

    // Content fields.
    Platform::SceneObject* knob = nullptr;
    Platform::Image* fill = nullptr;
    float value = 1;

private:
    // Limits the knob's drag to the bar; false without a draggable knob (logged once when
    // report is set).
    bool HookKnob(bool report);
    float ValueAtKnob() const;
    float KnobXFor(float atValue) const;
    void FollowKnob();
    void ShowFill();

    Ember::ETDrag* drag_ = nullptr;
    bool loggedNoKnob_ = false;
    std::function<void(float)> ValueChanged;
};

}  // namespace Quince
