#pragma once
// A button whose click needs a long press, for actions that must not happen by
// accident; owners set the action with SetClickAction as on any button.
#include "app/touch/ETButton.h"

namespace Platform {
class Image;
}

namespace Ember {

// The press must last pressTime seconds of game time while an image fills up; the
// action runs on the release after a full fill. Releasing early or sliding off does
// nothing and empties the fill.
class ETLongPressButton : public ETButton {
public:
    static void Describe(Platform::TypeBuilder<ETLongPressButton>& type);

    // Keeps f for a completed long press; the press itself is followed on down, exit and click.
    void SetClickAction(BoundAction f) override;
    void Update(float deltaTime) override;
    bool WantsFrames() const override { return onPush; }

    Platform::Image* pressImg = nullptr;  // shows the progress through its fill amount
    float pressTime = 10;
    bool fillMax = false;   // the press has lasted pressTime
    bool onPush = false;    // the pointer is down on the control
    float fillRate = 0;     // 0..1
    float pressStartTime = 0;
    BoundAction OnReadyAction;

private:
    void PressDown();
    void PressExit();
    void PressUp();
};

}  // namespace Ember
