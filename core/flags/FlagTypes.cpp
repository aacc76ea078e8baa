// Content registration of the flag store, its default tables and the flag reference.
#include "core/flags/ContentDefaultFlag.h"
#include "core/flags/FlagID.h"
#include "core/flags/FlagMain.h"
#include "platform/content/TypeBuilder.h"

TWOROOMS_ENUM_NAMES(EG::FlagValueKind, {"Bool", EG::FlagValueKind::Bool}, {"Text", EG::FlagValueKind::Text})

namespace EG {

void FlagMain::Describe(Platform::TypeBuilder<FlagMain>&) {}

void FlagID::Describe(Platform::TypeBuilder<FlagID>& type) {
    type.Field("flagID", &FlagID::flagID).Field("type", &FlagID::type).Field("filter", &FlagID::filter).Shorthand("flagID");
}

void ContentFlagEntry::Describe(Platform::TypeBuilder<ContentFlagEntry>& type) {
    type.Field("key", &ContentFlagEntry::key)
        .Field("kind", &ContentFlagEntry::kind)
        .Field("value", &ContentFlagEntry::value)
        .Shorthand("key");
}

void ContentDefaultFlag::Describe(Platform::TypeBuilder<ContentDefaultFlag>& type) {
    type.Field("flags", &ContentDefaultFlag::flags);
}

}  // namespace EG
