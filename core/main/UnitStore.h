#pragma once
// The base of the stores whose units sit under a UnitGetter on their object (the
// view, item, detail and hint stores): finds their units by identifier. Without a
// UnitGetter every lookup finds nothing; a missing identifier is logged by the
// UnitGetter. Each store instantiates its own UnitStore<Unit> in its source file
// (`template class UnitStore<ItemUnit>;`) and declares it extern in its header,
// so that users of a store need not see the unit's class.
#include <string>
#include <vector>

#include "core/main/UnitGetter.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
}

namespace EG {

template <class Unit> class UnitStore : public Platform::Component {
public:
    // The unit whose identifier is ID; null (logged) when there is none.
    Unit* GetUnit(const std::string& ID) const;
    bool HasUnit(const std::string& ID) const;
    // The unit whose identifier is ID; null without a log line when there is none.
    Unit* FindUnit(const std::string& ID) const { return HasUnit(ID) ? GetUnit(ID) : nullptr; }
    // The units in unit-root order.
    std::vector<Unit*> GetUnits() const;
    std::vector<std::string> GetUnitIDs() const;
    Platform::SceneObject* GetUnitRoot() const;

protected:
    UnitGetter* Getter() const { return GetComponent<UnitGetter>(); }
};

template <class Unit> Unit* UnitStore<Unit>::GetUnit(const std::string& ID) const {
    UnitGetter* getter = Getter();
    return getter ? getter->template GetUnit<Unit>(ID) : nullptr;
}

template <class Unit> bool UnitStore<Unit>::HasUnit(const std::string& ID) const {
    UnitGetter* getter = Getter();
    return getter && getter->template HasUnit<Unit>(ID);
}

template <class Unit> std::vector<Unit*> UnitStore<Unit>::GetUnits() const {
    UnitGetter* getter = Getter();
    return getter ? getter->template GetUnits<Unit>() : std::vector<Unit*>{};
}

template <class Unit> std::vector<std::string> UnitStore<Unit>::GetUnitIDs() const {
    UnitGetter* getter = Getter();
    return getter ? getter->template GetUnitIDs<Unit>() : std::vector<std::string>{};
}

template <class Unit> Platform::SceneObject* UnitStore<Unit>::GetUnitRoot() const {
    UnitGetter* getter = Getter();
    return getter ? getter->GetUnitRoot() : nullptr;
}

}  // namespace EG
