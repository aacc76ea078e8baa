/*
 * Sorts the string flags of the loaded scenes into dials and queues, notes which values each one
 * is compared with and by whom, and reduces an input's value to what those comparisons can still
 * tell apart. Gather fills the tables and has to run before any question is asked. AllOpen then
 * reads the present state of the noted components, so the same value may be abstracted differently
 * once a lock opens. The tables hold plain pointers into the scenes and are usable only while
 * those scenes stay loaded.
 */
#include "tools/solve/InputFlags.h"

#include "core/gimmicks/FlagActiveGimmick.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/PagerGimmick.h"
#include "core/gimmicks/QueueInputGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "game/gimmicks/GridDrawerGimmick.h"
#include "game/gimmicks/WallRackGimmick.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "tools/solve/LiveGimmicks.h"

namespace Solve {

void InputFlags::Gather(Platform::Engine& engine) {
    for (Platform::Scene* scene : engine.Scenes().Scenes()) {
        for (EG::PagerGimmick* pager : scene->FindComponents<EG::PagerGimmick>(true))
            if (pager->pagerFlag.DefinedID()) dials_.insert(pager->pagerFlag.GetID());
        for (Quince::WallRackGimmick* rack : scene->FindComponents<Quince::WallRackGimmick>(true))
            if (rack->wallRackFlag.DefinedID()) dials_.insert(rack->wallRackFlag.GetID());
        for (EG::QueueInputGimmick* key : scene->FindComponents<EG::QueueInputGimmick>(true))
            if (key->inputFlag.DefinedID()) queues_.insert(key->inputFlag.GetID());
        for (EG::FlagInputGimmick* input : scene->FindComponents<EG::FlagInputGimmick>(true))
            if (input->inputFlag.DefinedID()) queues_.insert(input->inputFlag.GetID());
        // The drawer cabinet keeps the last letters opened and compares them with its word itself.
        for (Quince::GridDrawerGimmick* cabinet : scene->FindComponents<Quince::GridDrawerGimmick>(true))
            if (cabinet->inputGridDrawerFlag.DefinedID()) {
                queues_.insert(cabinet->inputGridDrawerFlag.GetID());
                Compared& compared = compared_[cabinet->inputGridDrawerFlag.GetID()];
                compared.values.insert(Quince::GridDrawerGimmick::kCode);
                compared.cabinets.push_back(cabinet);
            }
    }
    // A second pass, because ComparedBy ignores a flag not yet known as an input, and a lock in
    // one scene may compare an input found in a later one.
    for (Platform::Scene* scene : engine.Scenes().Scenes()) {
        for (EG::UnlockerGimmick* lock : scene->FindComponents<EG::UnlockerGimmick>(true))
            for (const EG::FlagEqualGroup& group : lock->flagEquals.groups)
                if (Compared* compared = ComparedBy(group)) compared->locks.push_back(lock);
        for (EG::FlagActiveGimmick* shown : scene->FindComponents<EG::FlagActiveGimmick>(true))
            for (const EG::FlagEqualGroup& group : shown->factorFlags.groups)
                if (Compared* compared = ComparedBy(group)) compared->shown.push_back(shown);
    }
}

InputFlags::Compared* InputFlags::ComparedBy(const EG::FlagEqualGroup& group) {
    // The pointer handed back stays valid while more inputs are added, since a std::map does not
    // move its entries.
    if (!group.UseValueString() || !IsInput(group.valueStringL.GetID())) return nullptr;
    Compared& compared = compared_[group.valueStringL.GetID()];
    compared.values.insert(group.GetValueStringR());
    return &compared;
}

bool InputFlags::AllOpen(const Compared& compared) const {
    // With no liveness given, a single shown part keeps the input significant for good.
    for (const EG::FlagActiveGimmick* shown : compared.shown)
        if (!live_ || live_->Matters(*shown)) return false;
    for (EG::UnlockerGimmick* lock : compared.locks)
        if (!lock->IsUnlocked()) return false;
    for (Quince::GridDrawerGimmick* cabinet : compared.cabinets)
        if (!cabinet->unlockGridDrawerFlag.Read()) return false;
    return true;
}

bool InputFlags::IsComparedValue(const std::string& key, const std::string& value) const {
    auto at = compared_.find(key);
    return at != compared_.end() && !AllOpen(at->second) && at->second.values.count(value);
}

std::string InputFlags::Abstract(const std::string& key, const std::string& value) const {
    if (!IsInput(key)) return value;
    auto at = compared_.find(key);
    // An input no lock compares, or whose locks are all open, decides nothing more.
    if (at == compared_.end() || AllOpen(at->second)) return "·";
    // A dial compared with "3" and "5" keeps "3" as it is, while "4" and "7" both become "·wrong".
    if (dials_.count(key)) return at->second.values.count(value) ? value : "·wrong";
    return CodeStart(value, at->second.values);
}

std::string InputFlags::CodeStart(const std::string& input, const std::set<std::string>& codes) {
    // Tries the longest end first. With the code "1213" and the input "3121", "3121" fails and
    // "121" fits, so "121" is returned. The empty end fits any code, so the last return is reached
    // only when there are no codes. An end longer than a code never equals it.
    for (size_t start = 0; start <= input.size(); ++start) {
        const std::string end = input.substr(start);
        for (const std::string& code : codes)
            if (code.compare(0, end.size(), end) == 0) return end;
    }
    return "";
}

std::string InputFlags::Describe() const {
    std::string text = std::to_string(dials_.size()) + " dials and " + std::to_string(queues_.size()) +
                       " keypads or flag inputs, " + std::to_string(compared_.size()) + " of them compared by locks";
    return text;
}

}  // namespace Solve
