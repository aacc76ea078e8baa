#pragma once
// Takes listed items away from both rooms at once: one of each from room 1's and one
// from room 2's inventory, whichever holds it (an item a room does not hold is left
// alone there). Room content calls DiscardItem when an item has done its work.
#include "core/groups/ItemAmountListGroup.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

// The inventories are those of every loaded scene, the hidden room's included. The
// amounts in the list are not used.
class ItemDiscarder : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<ItemDiscarder>& type);

    void DiscardItem();

    // Content fields.
    EG::ItemAmountListGroup discardItems{"Discard Items"};
};

}  // namespace Quince
