// Content registration of the condition and effect groups.
#include "core/groups/ItemAmountListGroup.h"
#include "core/groups/ItemObtainGroup.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

void ItemObtainGroup::Describe(Platform::TypeBuilder<ItemObtainGroup>& type) {
    type.Field("itemID", &ItemObtainGroup::itemID).Field("amount", &ItemObtainGroup::amount);
}

void ItemAmountListGroup::Describe(Platform::TypeBuilder<ItemAmountListGroup>& type) {
    type.Field("groups", &ItemAmountListGroup::groups)
        .Field("labelText", &ItemAmountListGroup::labelText)
        .Field("obtainAgain", &ItemAmountListGroup::obtainAgain);
}

}  // namespace EG
