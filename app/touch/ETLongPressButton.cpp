/*
 * Pointer down starts the timing, Update turns the held time into a fill rate, and the click runs
 * the stored action if the fill got full. Leaving the control stops the filling.
 */
#include "app/touch/ETLongPressButton.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace Ember {
namespace {
float GameTime() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? engine->GetClock().Time() : 0.0f;
}
}  // namespace

// The three handlers are bound with Of, so setting a new action replaces their entries and doesn't
// double them.
void ETLongPressButton::SetClickAction(BoundAction f) {
    OnReadyAction = std::move(f);
    SetAction(BoundAction::Of(this, &ETLongPressButton::PressDown), PointerEventKind::PointerDown);
    SetAction(BoundAction::Of(this, &ETLongPressButton::PressExit), PointerEventKind::PointerExit);
    SetAction(BoundAction::Of(this, &ETLongPressButton::PressUp), PointerEventKind::PointerClick);
}

void ETLongPressButton::PressDown() {
    fillMax = false;
    onPush = true;
    pressStartTime = GameTime();
}

void ETLongPressButton::PressExit() { onPush = false; }

void ETLongPressButton::PressUp() {
    onPush = false;
    // Only Update sets fillMax, so the full time must have been seen by an update before the
    // release.
    if (fillMax) OnReadyAction();
}

void ETLongPressButton::Update(float) {
    if (onPush) {
        // A press time of zero or less is complete at once (no division by zero).
        fillRate = pressTime > 0 ? (GameTime() - pressStartTime) / pressTime : 1.0f;
        if (fillRate >= 1) {
            fillRate = 1;
            fillMax = true;
        }
    } else {
        fillRate = 0;
    }
    if (pressImg) pressImg->fillAmount = fillRate;
}

}  // namespace Ember
