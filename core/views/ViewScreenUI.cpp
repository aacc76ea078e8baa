/*
 * Shows a view by activating its object. ShowInitView first switches all views off, so MoveView
 * need only touch the old and the new one.
 */
#include "core/views/ViewScreenUI.h"

#include "core/views/ViewUnit.h"
#include "platform/scene/SceneObject.h"

namespace EG {

void ViewScreenUI::ShowInitView(const std::vector<ViewUnit*>& allUnit, ViewUnit* iniUnit) {
    for (ViewUnit* unit : allUnit)
        if (unit) unit->GetObject()->SetActive(false);
    if (iniUnit) iniUnit->GetObject()->SetActive(true);
}

void ViewScreenUI::MoveView(ViewUnit* nowUnit, ViewUnit* preUnit, ViewMoveType) {
    if (preUnit) preUnit->GetObject()->SetActive(false);
    if (nowUnit) nowUnit->GetObject()->SetActive(true);
}

}  // namespace EG
