#pragma once
// The plain view screen: exactly the current view's object is active; a move cuts
// from the old view to the new one whatever its direction.
#include "core/views/BaseViewScreenUI.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class ViewScreenUI : public BaseViewScreenUI {
public:
    static void Describe(Platform::TypeBuilder<ViewScreenUI>& type);
    void ShowInitView(const std::vector<ViewUnit*>& allUnit, ViewUnit* iniUnit) override;
    void MoveView(ViewUnit* nowUnit, ViewUnit* preUnit, ViewMoveType moveType) override;
};

}  // namespace EG
