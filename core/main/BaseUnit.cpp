/*
 * Takes a unit's identifier out of its object's name by a plain text search, using the prefix text
 * looked up from the kind that the derived class returns.
 */
#include "core/main/BaseUnit.h"

#include "platform/scene/SceneObject.h"

namespace EG {

std::string OriginNameAfterPrefix(const std::string& name, const std::string& prefix) {
    // find succeeds at 0 for an empty text, so without this check the whole name would come back
    // as the identifier.
    if (prefix.empty()) return {};
    size_t at = name.find(prefix);
    return at == std::string::npos ? std::string{} : name.substr(at + prefix.size());
}

std::string BaseUnit::GetPrefixRegex() const { return "(?<=" + GetPrefix() + ")(.*)"; }

std::string BaseUnit::GetPrefix() const { return PrefixText(GetPrefixType()); }

bool BaseUnit::PrefixIsMatch() const {
    return GetObject() && GetObject()->Name().find(GetPrefix()) != std::string::npos;
}

std::string BaseUnit::GetOriginName() const {
    return GetObject() ? OriginNameAfterPrefix(GetObject()->Name(), GetPrefix()) : std::string{};
}

}  // namespace EG
