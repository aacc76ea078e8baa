/*
 * Derives the visibility of its object and targets from flag conditions, keeping no result between
 * calls to Sync.
 */
#include "core/gimmicks/FlagActiveGimmick.h"

#include "platform/scene/SceneObject.h"

namespace EG {

void FlagActiveGimmick::DoInit() { factorFlags.SetMain(fMain()); }

std::string FlagActiveGimmick::GetCustomName() const {
    if (!factorFlags.HasGroup()) return BaseGimmick::GetCustomName();
    return GetPrefix() + factorFlags.groups.front().GetID().GetID();
}

void FlagActiveGimmick::Sync() {
    bool holds = factorFlags.ReadAll();
    // Conditions that hold give true for Show and false for Hide; unmet conditions give the
    // reverse.
    bool shown = type == ActiveType::Show ? holds : !holds;
    GetObject()->SetActive(shown);
    for (Platform::SceneObject* target : targetObjs)
        if (target) target->SetActive(shown);
}

}  // namespace EG
