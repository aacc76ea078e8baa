#pragma once
// Finds a store's units by identifier: the units are the direct children of
// unitRoot, one unit component each. The view, item, detail and hint stores each
// have one on their object. Lists are built afresh from the scene at every call.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

// Logged after "EG  : Unit [ <id> ] > " when no unit has the identifier.
inline constexpr std::string_view kNoSuchUnitNote = "そのユニットを持つシーンオブジェクトがないよ";

class UnitGetter : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<UnitGetter>& type);

    // The unit of each direct child of unitRoot, in sibling order. A child without
    // one is content error: it is left out (and logged once).
    template <class T> std::vector<T*> GetUnits() const;
    template <class T> std::vector<std::string> GetUnitIDs() const;
    // The first unit whose identifier equals ID exactly; null (with the error log) when none.
    template <class T> T* GetUnit(std::string_view ID) const;
    template <class T> bool HasUnit(std::string_view ID) const;
    Platform::SceneObject* GetUnitRoot() const { return unitRoot; }

    // Content field: the parent of the units.
    Platform::SceneObject* unitRoot = nullptr;

private:
    void ReportChildWithoutUnit(const Platform::SceneObject* child) const;
    mutable std::set<const Platform::SceneObject*> reported_;
};

template <class T> std::vector<T*> UnitGetter::GetUnits() const {
    std::vector<T*> units;
    if (!unitRoot) return units;
    for (Platform::SceneObject* child : unitRoot->Children()) {
        if (T* unit = child->GetComponent<T>())
            units.push_back(unit);
        else
            ReportChildWithoutUnit(child);
    }
    return units;
}

template <class T> std::vector<std::string> UnitGetter::GetUnitIDs() const {
    std::vector<std::string> ids;
    for (T* unit : GetUnits<T>()) ids.push_back(unit->GetUnitID());
    return ids;
}

template <class T> T* UnitGetter::GetUnit(std::string_view ID) const {
    for (T* unit : GetUnits<T>())
        if (unit->GetUnitID() == ID) return unit;
    Platform::Log::Error("EG  : Unit [ " + std::string(ID) + " ] > " + std::string(kNoSuchUnitNote));
    return nullptr;
}

template <class T> bool UnitGetter::HasUnit(std::string_view ID) const {
    for (T* unit : GetUnits<T>())
        if (unit->GetUnitID() == ID) return true;
    return false;
}

}  // namespace EG
