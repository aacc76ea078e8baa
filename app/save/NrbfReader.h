#pragma once
// Reads the save graphs from [MS-NRBF] streams. Any valid stream of the three
// graphs is accepted, whatever library names, object ids, string references or
// record order its writer used; anything else is rejected with a clear reason.
// Bytes after the stream's end record are ignored.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "app/save/SaveGraph.h"

namespace Ember {

struct NrbfReadResult {
    std::optional<SaveGraph> graph;  // empty when the stream was rejected
    std::string error;               // why it was rejected
};

class NrbfReader {
public:
    // Dictionaries in exactly the shape NrbfWriter gives them are read straight from
    // the bytes; every other stream goes through the object table (ReadAnyShape),
    // with the same result.
    static NrbfReadResult Read(std::span<const uint8_t> bytes);
    // The general reader alone (the tests compare both ways).
    static NrbfReadResult ReadAnyShape(std::span<const uint8_t> bytes);
};

}  // namespace Ember
