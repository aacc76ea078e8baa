#pragma once
// The plain move buttons: three touch controls under one root object. A missing
// button or root is skipped.
#include "app/touch/TouchActionGroup.h"
#include "core/views/BaseViewMoveUI.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class ViewMoveUI : public BaseViewMoveUI {
public:
    static void Describe(Platform::TypeBuilder<ViewMoveUI>& type);

    void SetMoveActions(Ember::Action MoveL, Ember::Action MoveR, Ember::Action MoveB) override;
    void SetActivation(bool activeL, bool activeR, bool activeB) override;
    void HideUI() override;
    void ShowUI() override;

    // Content fields.
    Platform::SceneObject* buttonRoot = nullptr;
    Ember::TouchActionGroup lBtn;
    Ember::TouchActionGroup rBtn;
    Ember::TouchActionGroup bBtn;
};

}  // namespace EG
