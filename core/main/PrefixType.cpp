#include "core/main/PrefixType.h"

namespace EG {

// Walks the registered name table until the value matches; the first match wins.
std::string PrefixText(PrefixType type) {
    for (const auto& [name, value] : Platform::EnumTable<PrefixType>::Get())
        if (value == type) return name;
    return {};
}

}  // namespace EG
