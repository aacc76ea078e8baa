#pragma once
// Writes the save graphs as [MS-NRBF] streams in the runtime's own form, byte for
// byte: the same records, type names, member order and object numbering, with each
// distinct string text written once and referenced after that.
#include <cstdint>
#include <vector>

#include "app/save/SaveGraph.h"

namespace Ember {

class NrbfWriter {
public:
    static std::vector<uint8_t> Write(const FlagDictionary& flags);
    static std::vector<uint8_t> Write(const ItemDictionary& items);
    static std::vector<uint8_t> Write(const StringPair& pair);
    static std::vector<uint8_t> Write(const SaveGraph& graph);
};

}  // namespace Ember
