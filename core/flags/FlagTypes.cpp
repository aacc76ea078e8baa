// Content registration of the flag store, its default tables and the flag reference.
#include "core/flags/ContentDefaultFlag.h"
#include "core/flags/FlagID.h"
#include "core/flags/FlagMain.h"
#include "platform/content/TypeBuilder.h"

TWOROOMS_ENUM_NAMES(EG::FlagValueKind, {"Bool", EG::FlagValueKind::Bool}, {"Text", EG::FlagValueKind::Text})

namespace EG {

// No fields are registered: the store finds its default table with GetDefaultFlag, which takes the
// one on the same object unless SetDefaultFlag gave another.
void FlagMain::Describe(Platform::TypeBuilder<FlagMain>& type) {
    type.About("The room's flag store. A default table (ContentDefaultFlag, or the game's DefaultFlag) must sit on the same object.");
}

// FieldKind::FlagKey marks the text as a flag key rather than free text, and the shorthand lets a
// bare value stand for flagID alone.
void FlagID::Describe(Platform::TypeBuilder<FlagID>& type) {
    type.Field("flagID", &FlagID::flagID, Platform::FieldKind::FlagKey, "the key in the room's default flag table")
        .Field("type", &FlagID::type, "BR/SR: a boolean/text flag that must be set; BN/SN: may stay empty; X: not used")
        .Field("filter", &FlagID::filter, "editor only: narrows the keys offered")
        .Shorthand("flagID");
}

void ContentFlagEntry::Describe(Platform::TypeBuilder<ContentFlagEntry>& type) {
    type.Field("key", &ContentFlagEntry::key)
        .Field("kind", &ContentFlagEntry::kind)
        .Field("value", &ContentFlagEntry::value)
        .Shorthand("key");
}

void ContentDefaultFlag::Describe(Platform::TypeBuilder<ContentDefaultFlag>& type) {
    type.About("A default flag table written in content: every flag key the room's content uses must be in it.")
        .Field("flags", &ContentDefaultFlag::flags);
}

}  // namespace EG

// Content refers to the components by these strings, so renaming one breaks the scenes that use
// it.
TWOROOMS_REGISTER_COMPONENT(EG::FlagMain, "FlagMain")
TWOROOMS_REGISTER_COMPONENT(EG::BaseDefaultFlag, "BaseDefaultFlag")
TWOROOMS_REGISTER_COMPONENT(EG::ContentDefaultFlag, "ContentDefaultFlag")
