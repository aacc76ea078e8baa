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
    static NrbfReadResult Read(std::span<const uint8_t> bytes);
};

}  // namespace Ember
