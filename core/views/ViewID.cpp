/*
 * Resolves a stored identifier to a view store, a unit or a move. The lookups go through GetMain,
 * and without a store they give null, empty or false, or do nothing.
 */
#include "core/views/ViewID.h"

#include "app/scene/MonoEx.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"

namespace EG {

void ViewID::SetMain(ViewMain* main) {
    vMain = main;
    // The life token stands beside the raw pointer because the store's object may be destroyed
    // while this id lives on; GetMain tests it before it returns vMain.
    vMainAlive_ = main && main->GetObject() ? main->GetObject()->LifeToken() : std::weak_ptr<void>{};
}

ViewMain* ViewID::GetMain() const {
    if (vMain && !vMainAlive_.expired()) return vMain;
    return Ember::MonoEx<ViewMain>::GetOnlyOneComponent();
}

ViewUnit* ViewID::GetViewUnit() const {
    ViewMain* main = GetMain();
    return main ? main->GetUnit(viewID) : nullptr;
}

std::vector<std::string> ViewID::GetUnitIDs() const {
    ViewMain* main = GetMain();
    return main ? main->GetUnitIDs() : std::vector<std::string>{};
}

bool ViewID::HasUnit(const std::string& ID) const {
    ViewMain* main = GetMain();
    return main && main->HasUnit(ID);
}

void ViewID::Move(bool playStepAudio, const Ember::AudioID* stepAudio, BaseViewScreenUI* vScreenUIOW) const {
    ViewMain* main = GetMain();
    if (!main) return;
    if (viewID == kBack)
        main->MoveViewB(playStepAudio, stepAudio);
    else
        main->MoveView(viewID, playStepAudio, stepAudio, ViewMoveType::F, vScreenUIOW);
}

std::vector<std::string> ViewID::GetViewIDs() const {
    if (!GetMain()) return {};
    std::vector<std::string> ids = GetUnitIDs();
    ids.push_back(kBack);
    return ids;
}

bool ViewID::HasID() const {
    if (!GetMain()) return false;
    // A required id that is empty passes here too; IsEmpty reports that case.
    if (viewID == kBack || type == ViewIDType::X || viewID.empty()) return true;
    return HasUnit(viewID);
}

}  // namespace EG
