// Content registration of the condition and effect groups.
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/FlagRandomListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/groups/ItemUseListGroup.h"
#include "core/groups/ItemObtainGroup.h"
#include "platform/content/TypeBuilder.h"

namespace EG {

void ItemObtainGroup::Describe(Platform::TypeBuilder<ItemObtainGroup>& type) {
    type.About("One item with an amount, to obtain, discard or start with.")
        .Field("itemID", &ItemObtainGroup::itemID, "the item given").Field("amount", &ItemObtainGroup::amount, "how many");
}

void ItemAmountListGroup::Describe(Platform::TypeBuilder<ItemAmountListGroup>& type) {
    type.About("A list of items with amounts, obtained or discarded together.")
        .Field("groups", &ItemAmountListGroup::groups, "the items, each with its amount")
        .Field("labelText", &ItemAmountListGroup::labelText, "the list's label in the editor")
        .Field("obtainAgain", &ItemAmountListGroup::obtainAgain, "each item counts as obtained again (the obtain-again sound)");
}

void FlagEqualGroup::Describe(Platform::TypeBuilder<FlagEqualGroup>& type) {
    type.About("One comparison of a flag with a fixed value or a second flag; writing makes it true.")
        .Field("valueBoolL", &FlagEqualGroup::valueBoolL, "ValB: the boolean flag compared with valueBoolR")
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
    type.About("A list of flag comparisons: the conditions and flag effects of gimmicks, locks, hints and presets.")
        .Field("groups", &FlagEqualListGroup::groups, "the conditions (all must hold) or the writes, in order").Field("labelText", &FlagEqualListGroup::labelText, "a caption for content authors only");
}

void FlagRandomGroup::Describe(Platform::TypeBuilder<FlagRandomGroup>& type) {
    type.About("A text flag filled with a random whole number from minNum up to, not including, maxNum.")
        .Field("flag", &FlagRandomGroup::flag, "the text flag filled with the random number").Field("minNum", &FlagRandomGroup::minNum, "the smallest number drawn").Field("maxNum", &FlagRandomGroup::maxNum, "one more than the largest number drawn");
}

void FlagRandomListGroup::Describe(Platform::TypeBuilder<FlagRandomListGroup>& type) {
    type.About("A list of random flags, drawn in order.")
        .Field("groups", &FlagRandomListGroup::groups, "the random flags, drawn in order").Field("labelText", &FlagRandomListGroup::labelText, "the list's label in the editor");
}

void ItemUseGroup::Describe(Platform::TypeBuilder<ItemUseGroup>& type) {
    type.About("An item that a gimmick accepts when selected, and what happens to it when used.")
        .Field("itemID", &ItemUseGroup::itemID, "the item")
        .Field("amount", &ItemUseGroup::amount, "how many of the item one use takes")
        .Field("postUseAction", &ItemUseGroup::postUseAction, "after a use: None keeps it, Discard discards `amount`, Deselect deselects it");
}

void ItemUseListGroup::Describe(Platform::TypeBuilder<ItemUseListGroup>& type) {
    type.About("The items a gimmick accepts; an empty list asks for nothing.")
        .Field("groups", &ItemUseListGroup::groups, "the accepted items").Field("labelText", &ItemUseListGroup::labelText, "the list's label in the editor");
}

}  // namespace EG
