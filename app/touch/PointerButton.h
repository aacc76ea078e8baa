#pragma once
// A touch control that takes the pointer handler calls itself and keeps one ordered
// list of actions per kind; owners use it through BaseTouch.
#include <vector>

#include "app/touch/BaseTouch.h"
#include "platform/input/PointerHandler.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

// An action occurs at most once per kind but may be listed for several kinds. Its
// press animation and sounds are (re)bound whenever the touch or click action is set,
// never at creation; it has no content events.
class PointerButton : public BaseTouch,
                      public Platform::PointerDownHandler,
                      public Platform::PointerClickHandler,
                      public Platform::PointerEnterHandler,
                      public Platform::PointerExitHandler {
public:
    static void Describe(Platform::TypeBuilder<PointerButton>& type);

    void SetTouchAction(BoundAction f) override;
    void SetClickAction(BoundAction f) override;
    void SetRolloverAction(BoundAction f) override { Register(RollOverAction, std::move(f)); }
    void SetRolloutAction(BoundAction f) override { Register(RollOutAction, std::move(f)); }

    void SetMovieAction();
    void SetAudioAction();

    void OnPointerDown(const Platform::PointerEvent&) override { RunAll(TouchAction); }
    void OnPointerClick(const Platform::PointerEvent&) override { RunAll(ClickAction); }
    void OnPointerEnter(const Platform::PointerEvent&) override { RunAll(RollOverAction); }
    void OnPointerExit(const Platform::PointerEvent&) override { RunAll(RollOutAction); }

    std::vector<BoundAction> TouchAction;
    std::vector<BoundAction> ClickAction;
    std::vector<BoundAction> RollOverAction;
    std::vector<BoundAction> RollOutAction;

private:
    // Removes the last equal action from the list, then appends f (empty f: nothing).
    static void Register(std::vector<BoundAction>& list, BoundAction f);
    static void RunAll(const std::vector<BoundAction>& list);
};

}  // namespace Ember
