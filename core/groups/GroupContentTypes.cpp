// Content registration of the condition and effect groups.
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/FlagRandomListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/groups/ItemUseListGroup.h"
#include "core/groups/ItemObtainGroup.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

// The builder receives each member by pointer to member under a string key, so renaming a C++
// member leaves content files valid as long as the string stays the same. An entry built without
// an amount stands for one item, since the struct starts it at 1.
void ItemObtainGroup::Describe(Platform::TypeBuilder<ItemObtainGroup>& type) {
    type.Field("itemID", &ItemObtainGroup::itemID, "the item given").Field("amount", &ItemObtainGroup::amount, "how many");
}

void ItemAmountListGroup::Describe(Platform::TypeBuilder<ItemAmountListGroup>& type) {
    // obtainAgain applies to the whole list, not to single entries, so items found for the first
    // time and items coming back need separate lists.
    type.Field("groups", &ItemAmountListGroup::groups)
        .Field("labelText", &ItemAmountListGroup::labelText)
        .Field("obtainAgain", &ItemAmountListGroup::obtainAgain);
}

void FlagEqualGroup::Describe(Platform::TypeBuilder<FlagEqualGroup>& type) {
    // Only the pair named by type takes part; it starts as ValB, so a group that fills
    // valueStringL and valueStringR must also set type to ValS. With LengthS, a flag holding
    // "0420" matches a lengthStringR of "4". That number is kept as a string, hence the NumberText
    // kind.
    type.Field("valueBoolL", &FlagEqualGroup::valueBoolL, "ValB: the boolean flag compared with valueBoolR")
        .Field("flagBoolL", &FlagEqualGroup::flagBoolL, "FlagB: the boolean flag compared with the flag flagBoolR")
        .Field("valueStringL", &FlagEqualGroup::valueStringL, "ValS: the text flag compared with valueStringR")
        .Field("flagStringL", &FlagEqualGroup::flagStringL, "FlagS: the text flag compared with the flag flagStringR")
        .Field("lengthStringL", &FlagEqualGroup::lengthStringL, "LengthS: the text flag whose length is compared")
        .Field("valueBoolR", &FlagEqualGroup::valueBoolR, "ValB: the wanted value (as a condition), or the value written (as a write)")
        .Field("flagBoolR", &FlagEqualGroup::flagBoolR, "FlagB: the boolean flag on the right")
        .Field("valueStringR", &FlagEqualGroup::valueStringR, "ValS: the wanted or written text")
        .Field("flagStringR", &FlagEqualGroup::flagStringR, "FlagS: the text flag on the right")
        .Field("lengthStringR", &FlagEqualGroup::lengthStringR, Platform::FieldKind::NumberText,
               "LengthS: the character count the text flag lengthStringL must have")
        .Field("type", &FlagEqualGroup::type, "which pair is used: ValB, FlagB, ValS, FlagS or LengthS");
}

void FlagEqualListGroup::Describe(Platform::TypeBuilder<FlagEqualListGroup>& type) {
    // Order matters for writes: when two entries write the same flag, true and then false, the
    // flag ends up false.
    type.Field("groups", &FlagEqualListGroup::groups, "the conditions (all must hold) or the writes, in order").Field("labelText", &FlagEqualListGroup::labelText, "a caption for content authors only");
}

void FlagRandomGroup::Describe(Platform::TypeBuilder<FlagRandomGroup>& type) {
    // maxNum is never drawn: a digit from 0 to 9 needs minNum 0 and maxNum 10. The starting values
    // 0 and 1 can give only 0.
    type.Field("flag", &FlagRandomGroup::flag).Field("minNum", &FlagRandomGroup::minNum).Field("maxNum", &FlagRandomGroup::maxNum);
}

void FlagRandomListGroup::Describe(Platform::TypeBuilder<FlagRandomListGroup>& type) {
    // Entries draw one after another from the same random source, so reordering them changes which
    // flag gets which number in a replayed run.
    type.Field("groups", &FlagRandomListGroup::groups).Field("labelText", &FlagRandomListGroup::labelText);
}

void ItemUseGroup::Describe(Platform::TypeBuilder<ItemUseGroup>& type) {
    // amount counts only with Discard: an amount of 2 then takes two, while Deselect and None
    // leave the inventory as it was.
    type.Field("itemID", &ItemUseGroup::itemID, "the item")
        .Field("amount", &ItemUseGroup::amount)
        .Field("postUseAction", &ItemUseGroup::postUseAction);
}

void ItemUseListGroup::Describe(Platform::TypeBuilder<ItemUseListGroup>& type) {
    // The iMain pointer is left out here because it is bound at run time through SetMain, not
    // given by content.
    type.Field("groups", &ItemUseListGroup::groups).Field("labelText", &ItemUseListGroup::labelText);
}

}  // namespace EG
