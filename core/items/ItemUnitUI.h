#pragma once
// The plain item unit look: a selection marker object "Select" (the unit's first
// child, behind its picture) shown while the item is selected.
#include <string>

#include "core/items/BaseItemUnitUI.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class ItemUnitUI : public BaseItemUnitUI {
public:
    static void Describe(Platform::TypeBuilder<ItemUnitUI>& type);

    void Select() override;
    void Deselect() override;

    // Content field: the marker's picture (content path).
    std::string selectImg;
    // The marker; created by DoInit unless content provides one.
    Platform::SceneObject* selectObj = nullptr;

protected:
    void DoInit() override;
};

}  // namespace EG
