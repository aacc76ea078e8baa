#pragma once
// A pager shown as a combination dial: one or more objects turn about one axis by an
// equal share of a full turn per step. Sits on the Pager's object; the pager calls it.
// Used by the rotating dials of the rooms' locks.
#include <memory>
#include <vector>

#include "app/pager/BasePagerUI.h"
#include "platform/tween/Ease.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DTRotationPagerUI : public Ember::BasePagerUI {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    static void Describe(Platform::TypeBuilder<DTRotationPagerUI>& type);

    // Sets every target to pageNum steps (360 minus that with reverse), without
    // animation; a running turn is completed first.
    void ShowDefaultPage(int pageNum) override;
    // Completes the running turn at once, then turns every target one step back or on
    // from where it is, so a wrap-around is one more step the same way.
    void PageBack(int, int) override { Turn(-1); }
    void PageNext(int, int) override { Turn(+1); }
    void DisablePageBackUI() override {}
    void DisablePageNextUI() override {}
    void EnablePageBackUI() override {}
    void EnablePageNextUI() override {}

    // 360 divided by the pager's amount in whole degrees (36 for 10 values, 51 for 7);
    // 0 without a pager or values.
    int StepAngle() const;

    std::vector<Platform::SceneObject*> targetObjs;  // turned together
    float duration = 0.2f;
    Platform::Ease easing = Platform::Ease::OutExpo;
    Axis axis = Axis::Z;
    bool reverse = false;  // turn the other way

private:
    void Turn(int direction);

    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
