// Fuzzes the content pack reader with pack bytes (a pack found in the program's data
// folder is outside input): whatever the bytes, opening and reading every document
// gives the documents or a reason, and every node read stays within what was read.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/content/ContentPack.h"

namespace {

std::size_t Walk(const Platform::ContentNode& node, int depth) {
    if (depth > Platform::kContentMaxDepth + 1) std::abort();
    std::size_t seen = node.Scalar().size() + static_cast<std::size_t>(node.Line() & 1);
    if (node.IsSequence())
        for (std::size_t i = 0; i < node.size(); ++i) seen += Walk(node[i], depth + 1);
    if (node.IsMap())
        for (const auto& pair : node) seen += Walk(pair.first, depth + 1) + Walk(pair.second, depth + 1);
    return seen;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::ContentPack pack;
    std::string error;
    if (!pack.Open(std::make_shared<const std::string>(reinterpret_cast<const char*>(data), size), error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (const std::string& path : pack.Paths()) {
        std::shared_ptr<Platform::ContentDocument> document = pack.Read(path, error);
        if (!document) {
            if (error.empty()) std::abort();
            continue;
        }
        Walk(document->Root(), 0);
    }
    return 0;
}
