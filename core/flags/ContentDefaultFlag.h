#pragma once
// A default flag table written in the scene file, for rooms that do not use the
// game's table (development and test rooms): entries in table order, each a key
// with a boolean or a text value.
#include <string>
#include <vector>

#include "core/flags/BaseDefaultFlag.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

enum class FlagValueKind { Bool, Text };

struct ContentFlagEntry {
    static void Describe(Platform::TypeBuilder<ContentFlagEntry>& type);
    std::string key;
    FlagValueKind kind = FlagValueKind::Bool;
    // "true" or "false" for a boolean (anything else reads as false), the text itself otherwise.
    std::string value;
};

class ContentDefaultFlag : public BaseDefaultFlag {
public:
    static void Describe(Platform::TypeBuilder<ContentDefaultFlag>& type);
    Ember::FlagDictionary GetDictionary() const override;

    std::vector<ContentFlagEntry> flags;
};

}  // namespace EG
