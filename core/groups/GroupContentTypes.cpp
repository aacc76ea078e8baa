// Content registration of the condition and effect groups.
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/FlagRandomListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/groups/ItemUseListGroup.h"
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

void FlagEqualGroup::Describe(Platform::TypeBuilder<FlagEqualGroup>& type) {
    type.Field("valueBoolL", &FlagEqualGroup::valueBoolL)
        .Field("flagBoolL", &FlagEqualGroup::flagBoolL)
        .Field("valueStringL", &FlagEqualGroup::valueStringL)
        .Field("flagStringL", &FlagEqualGroup::flagStringL)
        .Field("lengthStringL", &FlagEqualGroup::lengthStringL)
        .Field("valueBoolR", &FlagEqualGroup::valueBoolR)
        .Field("flagBoolR", &FlagEqualGroup::flagBoolR)
        .Field("valueStringR", &FlagEqualGroup::valueStringR)
        .Field("flagStringR", &FlagEqualGroup::flagStringR)
        .Field("lengthStringR", &FlagEqualGroup::lengthStringR, Platform::FieldKind::NumberText,
               "LengthS: the character count the text flag lengthStringL must have")
        .Field("type", &FlagEqualGroup::type);
}

void FlagEqualListGroup::Describe(Platform::TypeBuilder<FlagEqualListGroup>& type) {
    type.Field("groups", &FlagEqualListGroup::groups).Field("labelText", &FlagEqualListGroup::labelText);
}

void FlagRandomGroup::Describe(Platform::TypeBuilder<FlagRandomGroup>& type) {
    type.Field("flag", &FlagRandomGroup::flag).Field("minNum", &FlagRandomGroup::minNum).Field("maxNum", &FlagRandomGroup::maxNum);
}

void FlagRandomListGroup::Describe(Platform::TypeBuilder<FlagRandomListGroup>& type) {
    type.Field("groups", &FlagRandomListGroup::groups).Field("labelText", &FlagRandomListGroup::labelText);
}

void ItemUseGroup::Describe(Platform::TypeBuilder<ItemUseGroup>& type) {
    type.Field("itemID", &ItemUseGroup::itemID)
        .Field("amount", &ItemUseGroup::amount)
        .Field("postUseAction", &ItemUseGroup::postUseAction);
}

void ItemUseListGroup::Describe(Platform::TypeBuilder<ItemUseListGroup>& type) {
    type.Field("groups", &ItemUseListGroup::groups).Field("labelText", &ItemUseListGroup::labelText);
}

}  // namespace EG
