#pragma once
// The nodes of one content file (or of one scene build's template instances) and the
// memory they live in. A document is made once, from YAML text (FromYaml) or from a
// content pack, and read from then on; nodes made by a build point into the
// documents they came from, which the build's store holds on to (Hold).
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentNode.h"

namespace Platform {

// Memory for nodes, their item arrays and texts, handed out in blocks and freed all
// at once with the store.
class ContentStore {
public:
    ContentStore() = default;
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    ContentNodeData* NewNode();
    const ContentNodeData** NewItems(std::size_t count);
    std::string_view Keep(std::string_view text);
    // A file name that lives as long as the store.
    const std::string* KeepFile(const std::string& file);
    // Keeps something the store's nodes point into (another document, a pack's bytes).
    void Hold(std::shared_ptr<const void> other);

    // Scalars, lists and maps made anew from `from` (its file and line).
    ContentNode Scalar(std::string_view text, const ContentNode& from);
    ContentNode Sequence(const std::vector<ContentNode>& items, const ContentNode& from);
    ContentNode Map(const std::vector<ContentNode::Pair>& pairs, const ContentNode& from);

    std::size_t Bytes() const { return bytes_; }

private:
    void* Allocate(std::size_t bytes, std::size_t align);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* at_ = nullptr;
    std::size_t left_ = 0;
    std::size_t bytes_ = 0;
    std::size_t nextBlock_ = 0;
    std::vector<std::unique_ptr<std::string>> files_;
    std::vector<std::shared_ptr<const void>> held_;
};

class ContentDocument {
public:
    explicit ContentDocument(std::string file) : file_(std::move(file)) {}

    // Parses YAML text; a text that does not parse gives a document with its error.
    static std::shared_ptr<ContentDocument> FromYaml(const std::string& text, const std::string& file);

    const std::string& File() const { return file_; }
    ContentNode Root() const { return root_; }
    void SetRoot(ContentNode root) { root_ = root; }
    ContentStore& Store() { return store_; }

    // Why the text did not parse (and the 1-based line), when it did not.
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    int ErrorLine() const { return errorLine_; }
    void SetError(int line, std::string message) {
        errorLine_ = line;
        error_ = std::move(message);
    }

private:
    std::string file_;
    ContentStore store_;
    ContentNode root_;
    std::string error_;
    int errorLine_ = 0;
};

// Deeper nesting than this is refused (by the YAML reader and the pack reader alike),
// so that nothing reading a document runs out of stack.
constexpr int kContentMaxDepth = 200;

}  // namespace Platform
