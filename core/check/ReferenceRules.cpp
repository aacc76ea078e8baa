// Content checks of every value whose field kind names something of the room: flag
// keys against the room's default table (with the type the reference reads), and
// item, view, hint and detail ids against the room's units. The kinds come from the
// fields' registration, so a component of any layer is checked once its fields say
// what they hold.
#include <map>
#include <set>
#include <variant>

#include "core/flags/BaseDefaultFlag.h"
#include "core/flags/FlagID.h"
#include "core/flags/FlagMain.h"
#include "core/hints/HintUnit.h"
#include "core/items/ItemDetailUnit.h"
#include "core/items/ItemID.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/views/ViewID.h"
#include "core/views/ViewUnit.h"
#include "platform/content/ContentCheck.h"
#include "platform/scene/Scene.h"

namespace EG {
namespace {

using Platform::FieldKind;
using Platform::FieldUse;
using Platform::LoadContext;

// The room a use belongs to: the EscGameMain above its object, or the scene's only one.
const EscGameMain* RoomOf(const FieldUse& use, const Platform::Scene& scene) {
    if (use.object)
        if (const EscGameMain* room = use.object->GetComponentInParent<EscGameMain>()) return room;
    auto rooms = scene.FindComponents<EscGameMain>(true);
    return rooms.size() == 1 ? rooms.front() : nullptr;
}

class FlagTables {
public:
    const Ember::FlagDictionary* For(const EscGameMain* room) {
        const FlagMain* flags = room ? room->GetFlagMain() : nullptr;
        if (!flags || !flags->GetDefaultFlag()) return nullptr;
        auto found = tables_.find(flags);
        if (found == tables_.end()) found = tables_.emplace(flags, flags->GetDefaultFlag()->GetDictionary()).first;
        return &found->second;
    }

private:
    std::map<const FlagMain*, Ember::FlagDictionary> tables_;
};

// "boolean" or "text" when the use reads one type only; null when it reads either.
const char* WantedType(const FieldUse& use) {
    if (use.recordType != &typeid(FlagID)) return nullptr;
    switch (static_cast<const FlagID*>(use.record)->GetIDType()) {
        case FlagIDType::BR:
        case FlagIDType::BN: return "boolean";
        case FlagIDType::SR:
        case FlagIDType::SN: return "text";
        case FlagIDType::X: return nullptr;
    }
    return nullptr;
}

bool NotUsed(const FieldUse& use) {
    return use.recordType == &typeid(FlagID) && static_cast<const FlagID*>(use.record)->GetIDType() == FlagIDType::X;
}

void CheckFlagKeys(const Platform::Scene& scene, LoadContext& problems) {
    FlagTables tables;
    for (const FieldUse& use : problems.Uses()) {
        if (use.kind != FieldKind::FlagKey || NotUsed(use)) continue;
        const Ember::FlagDictionary* table = tables.For(RoomOf(use, scene));
        if (!table) continue;
        const Ember::FlagValue* value = table->Find(use.value);
        if (!value) {
            problems.Add(use.at, "flag key '" + use.value + "' is not in the default table (field " + use.field + ")");
            continue;
        }
        const char* wanted = WantedType(use);
        const char* held = std::holds_alternative<bool>(*value) ? "boolean" : "text";
        if (wanted && std::string(wanted) != held)
            problems.Add(use.at, "flag key '" + use.value + "' holds a " + held + " in the default table, a " + wanted +
                                     " is read here (field " + use.field + ")");
    }
}

// The unit ids of one kind in the scene; empty when the scene has no such units.
template <class Unit> std::set<std::string> UnitIds(const Platform::Scene& scene) {
    std::set<std::string> ids;
    for (const Unit* unit : scene.FindComponents<Unit>(true)) ids.insert(unit->GetUnitID());
    return ids;
}

bool NotUsedId(const FieldUse& use) {
    if (use.recordType == &typeid(ItemID)) return static_cast<const ItemID*>(use.record)->type == ItemIDType::X;
    if (use.recordType == &typeid(ViewID)) return static_cast<const ViewID*>(use.record)->type == ViewIDType::X;
    return false;
}

void CheckUnitIds(const Platform::Scene& scene, LoadContext& problems) {
    const std::map<FieldKind, std::pair<const char*, std::set<std::string>>> units{
        {FieldKind::ItemId, {"item unit IT__", UnitIds<ItemUnit>(scene)}},
        {FieldKind::ViewId, {"view unit V__", UnitIds<ViewUnit>(scene)}},
        {FieldKind::HintId, {"hint unit H__", UnitIds<HintUnit>(scene)}},
        {FieldKind::DetailId, {"detail unit ID__", UnitIds<ItemDetailUnit>(scene)}},
    };
    for (const FieldUse& use : problems.Uses()) {
        auto found = units.find(use.kind);
        if (found == units.end() || NotUsedId(use)) continue;
        const auto& [what, ids] = found->second;
        // A scene without units of the kind (a title, a test stage) has nothing to look in.
        if (ids.empty() || ids.count(use.value)) continue;
        if (use.kind == FieldKind::ViewId && use.value == "BACK") continue;
        problems.Add(use.at, "no " + std::string(what) + use.value + " for '" + use.value + "' (field " + use.field + ")");
    }
}

const Platform::ContentCheckRule kFlagKeys(CheckFlagKeys);
const Platform::ContentCheckRule kUnitIds(CheckUnitIds);

}  // namespace
}  // namespace EG
