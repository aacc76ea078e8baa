/*
 * Resolves a hint reference to a store, either the bound one or one searched for, and answers
 * content checks from it.
 */
#include "core/hints/HintID.h"

#include "app/scene/MonoEx.h"
#include "core/hints/HintMain.h"

namespace EG {

void HintID::SetMain(HintMain* main) {
    hMain = main;
    // A null store or one without an object leaves an empty token, which counts as expired and
    // sends GetMain to the search.
    hMainAlive_ = main && main->GetObject() ? main->GetObject()->LifeToken() : std::weak_ptr<void>{};
}

HintMain* HintID::GetMain() const {
    if (hMain && !hMainAlive_.expired()) return hMain;
    return Ember::MonoEx<HintMain>::GetOnlyOneComponent();
}

std::vector<std::string> HintID::GetHintIDs() const {
    HintMain* main = GetMain();
    return main ? main->GetUnitIDs() : std::vector<std::string>{};
}

bool HintID::HasID() const {
    HintMain* main = GetMain();
    if (!main) return false;
    return hintID.empty() || main->HasUnit(hintID);
}

}  // namespace EG
