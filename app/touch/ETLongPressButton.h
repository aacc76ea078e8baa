#pragma once
// A button whose click needs a long press: the press must last pressTime seconds of
// game time, an image fills up meanwhile, and the action runs on the release after a
// full fill. Releasing early or sliding off does nothing and empties the fill.
#include "app/touch/ETButton.h"

namespace Platform {
class Image;
}

namespace Ember {

class ETLongPressButton : public ETButton {
public:
    static void Describe(Platform::TypeBuilder<ETLongPressButton>& type);

    // Keeps f for a completed long press; the press itself is followed on down, exit and click.
    void SetClickAction(BoundAction f) override;
    void Update(float deltaTime) override;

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
