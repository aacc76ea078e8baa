#pragma once
// The three kinds of data the save records hold, as the binary stream carries
// them: the flag dictionary, the inventory dictionary and the pair of view ids.
#include <cstdint>
#include <string>
#include <variant>

#include "app/save/Dictionary.h"

namespace Ember {

// A flag's value: a boolean or a text.
using FlagValue = std::variant<bool, std::string>;
// Flag key to value: the whole progress of a room.
using FlagDictionary = Dictionary<std::string, FlagValue>;
// Item id to amount held.
using ItemDictionary = Dictionary<std::string, int32_t>;

// A two-element value tuple of texts (Item1, Item2); the view record keeps
// (current view id, previous view id) in it.
struct StringPair {
    std::string item1;
    std::string item2;
    bool operator==(const StringPair&) const = default;
};

enum class SaveGraphKind { Flags, Items, Pair };

using SaveGraph = std::variant<FlagDictionary, ItemDictionary, StringPair>;

inline SaveGraphKind KindOf(const SaveGraph& graph) { return static_cast<SaveGraphKind>(graph.index()); }

}  // namespace Ember
