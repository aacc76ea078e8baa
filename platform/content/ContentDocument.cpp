/*
 * Turns YAML text into a compact tree of nodes and provides the block memory that holds it.
 * FromYaml parses with yaml-cpp, then YamlReader copies the result node by node into the
 * document's store, so the YAML tree can go afterwards. The store also makes new scalars, lists
 * and maps, whose children may lie in other stores; those must be kept alive through Hold. Nodes,
 * arrays and texts stay valid as long as their store.
 */
#include "platform/content/ContentDocument.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cstring>

namespace Platform {
namespace {

// Blocks start small and double: most documents are a few dozen nodes (one text
// table), a few are thousands (the rooms' templates).
constexpr std::size_t kFirstBlockBytes = 1024;
constexpr std::size_t kLargestBlockBytes = 64 * 1024;

// Thrown from any depth of Read to leave the whole recursion at once; FromYaml turns it into the
// document's error.
class TooDeep {};

// yaml-cpp's tree into the document's nodes, keys included, each with its line.
class YamlReader {
public:
    YamlReader(ContentStore& store, const std::string* file) : store_(store), file_(file) {}

    const ContentNodeData* Read(const YAML::Node& node, int depth) {
        // The root has depth 0, so with a limit of 200 a node at depth 200 is still read and one
        // at 201 is refused.
        if (depth > kContentMaxDepth) throw TooDeep();
        ContentNodeData* data = store_.NewNode();
        data->file = file_;
        // yaml-cpp counts lines from 0, the content's messages from 1.
        data->line = node.Mark().line + 1;
        switch (node.Type()) {
            case YAML::NodeType::Undefined: data->kind = ContentKind::Undefined; break;
            case YAML::NodeType::Null: data->kind = ContentKind::Null; break;
            case YAML::NodeType::Scalar:
                data->kind = ContentKind::Scalar;
                data->text = store_.Keep(node.Scalar());
                data->placeholder = data->text.find("${") != std::string_view::npos;
                break;
            case YAML::NodeType::Sequence: {
                data->kind = ContentKind::Sequence;
                data->count = static_cast<std::uint32_t>(node.size());
                const ContentNodeData** items = store_.NewItems(data->count);
                for (std::size_t i = 0; i < node.size(); ++i) items[i] = Child(data, node[i], depth);
                data->items = items;
                break;
            }
            case YAML::NodeType::Map: {
                data->kind = ContentKind::Map;
                data->count = static_cast<std::uint32_t>(node.size());
                // Keys and values alternate in one array while count holds the pairs: 3 pairs take
                // 6 slots, with key i at 2 * i and its value just after it.
                const ContentNodeData** items = store_.NewItems(2 * std::size_t{data->count});
                std::size_t i = 0;
                for (auto it = node.begin(); it != node.end(); ++it) {
                    items[i++] = Child(data, it->first, depth);
                    items[i++] = Child(data, it->second, depth);
                }
                data->items = items;
                break;
            }
        }
        return data;
    }

private:
    // Passes the placeholder mark up from child to parent, so the root alone tells whether "${"
    // occurs anywhere below it.
    const ContentNodeData* Child(ContentNodeData* parent, const YAML::Node& node, int depth) {
        const ContentNodeData* child = Read(node, depth + 1);
        parent->placeholder = parent->placeholder || child->placeholder;
        return child;
    }

    ContentStore& store_;
    const std::string* file_;
};

}  // namespace

// Hands out the next aligned piece of the current block. The pad moves the address up to a
// multiple of align: at 13 with align 8 it is 3, giving 16, and at 16 it is 0.
void* ContentStore::Allocate(std::size_t bytes, std::size_t align) {
    std::size_t pad = (align - reinterpret_cast<std::uintptr_t>(at_) % align) % align;
    if (!at_ || pad + bytes > left_) {
        // From 0 the clamp gives 1024 for the first block, then 2048 and so on up to 65536. A
        // larger request gets a block of its own size, with align bytes to spare for the pad. What
        // was left of the former block stays unused.
        nextBlock_ = std::clamp(nextBlock_ * 2, kFirstBlockBytes, kLargestBlockBytes);
        const std::size_t size = std::max(nextBlock_, bytes + align);
        blocks_.push_back(std::unique_ptr<char[]>(new char[size]));  // not cleared: every use sets its bytes
        at_ = blocks_.back().get();
        left_ = size;
        bytes_ += size;
        pad = (align - reinterpret_cast<std::uintptr_t>(at_) % align) % align;
    }
    void* out = at_ + pad;
    at_ += pad + bytes;
    left_ -= pad + bytes;
    return out;
}

// The node is constructed inside a block and its destructor is not run when the store goes, so
// ContentNodeData must remain a type that needs no cleanup.
ContentNodeData* ContentStore::NewNode() {
    return new (Allocate(sizeof(ContentNodeData), alignof(ContentNodeData))) ContentNodeData();
}

const ContentNodeData** ContentStore::NewItems(std::size_t count) {
    if (count == 0) return nullptr;
    auto** items = static_cast<const ContentNodeData**>(Allocate(count * sizeof(void*), alignof(void*)));
    // Block memory is not cleared, so the slots are set to null until the caller fills them.
    std::fill(items, items + count, nullptr);
    return items;
}

std::string_view ContentStore::Keep(std::string_view text) {
    if (text.empty()) return {};
    char* out = static_cast<char*>(Allocate(text.size(), 1));
    std::memcpy(out, text.data(), text.size());
    return {out, text.size()};
}

// Returns the same pointer for equal names. Each string has its own allocation, so the pointer
// holds when the vector grows.
const std::string* ContentStore::KeepFile(const std::string& file) {
    for (const auto& kept : files_)
        if (*kept == file) return kept.get();
    files_.push_back(std::make_unique<std::string>(file));
    return files_.back().get();
}

void ContentStore::Hold(std::shared_ptr<const void> other) {
    // Compares by pointer, so many nodes from one document cost a single entry.
    for (const auto& held : held_)
        if (held == other) return;
    held_.push_back(std::move(other));
}

namespace {
// Starts a node of the given kind with the file and line of `from`, so that problems in built
// nodes point to the source text. An empty `from` leaves both at their defaults.
ContentNodeData* Like(ContentStore& store, const ContentNode& from, ContentKind kind) {
    ContentNodeData* data = store.NewNode();
    data->kind = kind;
    if (const ContentNodeData* source = from.Data()) {
        data->file = source->file;
        data->line = source->line;
    }
    return data;
}
}  // namespace

ContentNode ContentStore::Scalar(std::string_view text, const ContentNode& from) {
    ContentNodeData* data = Like(*this, from, ContentKind::Scalar);
    data->text = Keep(text);
    data->placeholder = data->text.find("${") != std::string_view::npos;
    return ContentNode(data);
}

ContentNode ContentStore::Sequence(const std::vector<ContentNode>& items, const ContentNode& from) {
    ContentNodeData* data = Like(*this, from, ContentKind::Sequence);
    data->count = static_cast<std::uint32_t>(items.size());
    const ContentNodeData** out = NewItems(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        // A child without data is replaced by a fresh default node, so the array holds no null
        // pointers. Other children are shared and not copied, which is why their store has to
        // outlive this one's use.
        out[i] = items[i].Data() ? items[i].Data() : NewNode();
        data->placeholder = data->placeholder || items[i].HasPlaceholder();
    }
    data->items = out;
    return ContentNode(data);
}

ContentNode ContentStore::Map(const std::vector<ContentNode::Pair>& pairs, const ContentNode& from) {
    ContentNodeData* data = Like(*this, from, ContentKind::Map);
    data->count = static_cast<std::uint32_t>(pairs.size());
    const ContentNodeData** out = NewItems(2 * pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        out[2 * i] = pairs[i].first.Data() ? pairs[i].first.Data() : NewNode();
        out[2 * i + 1] = pairs[i].second.Data() ? pairs[i].second.Data() : NewNode();
        data->placeholder = data->placeholder || pairs[i].first.HasPlaceholder() || pairs[i].second.HasPlaceholder();
    }
    data->items = out;
    return ContentNode(data);
}

std::shared_ptr<ContentDocument> ContentDocument::FromYaml(const std::string& text, const std::string& file) {
    auto document = std::make_shared<ContentDocument>(file);
    try {
        const YAML::Node root = YAML::Load(text);
        YamlReader reader(document->store_, document->store_.KeepFile(file));
        document->root_ = ContentNode(reader.Read(root, 0));
    } catch (const YAML::Exception& e) {
        // Nodes read before the failure remain in the store until the document goes, but the empty
        // root makes them unreachable.
        document->root_ = ContentNode();
        document->SetError(e.mark.line + 1, e.msg);
    } catch (const TooDeep&) {
        document->root_ = ContentNode();
        document->SetError(1, "nested more than " + std::to_string(kContentMaxDepth) + " levels deep");
    }
    return document;
}

}  // namespace Platform
