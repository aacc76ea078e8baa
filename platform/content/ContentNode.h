#pragma once
// A node of a content document as the loader reads it: a scalar text, a list, a map
// (keys and values in their written order, repeats kept), a null or nothing at all
// (a key that is not there). Every node knows the file and line its text was written
// at, including nodes made anew from a template's, which keep the place of the text
// they were made from. Nodes never change once made, so a template's nodes that hold
// no parameter are shared by every instance instead of copied.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

namespace Platform {

enum class ContentKind : std::uint8_t { Undefined, Null, Scalar, Sequence, Map };

struct ContentNodeData {
    ContentKind kind = ContentKind::Undefined;
    bool placeholder = false;  // "${" in this node's text or anywhere below it, keys included
    std::uint32_t count = 0;   // items of a list, pairs of a map
    int line = 0;              // 1-based
    const std::string* file = nullptr;
    std::string_view text;                          // a scalar's text
    const ContentNodeData* const* items = nullptr;  // list items; map key, value, key, value...
};

struct ContentPair;
class ContentPairIterator;

class ContentNode {
public:
    ContentNode() = default;
    explicit ContentNode(const ContentNodeData* data) : data_(data) {}

    ContentKind Kind() const { return data_ ? data_->kind : ContentKind::Undefined; }
    bool IsDefined() const { return Kind() != ContentKind::Undefined; }
    explicit operator bool() const { return IsDefined(); }
    bool operator!() const { return !IsDefined(); }
    bool IsNull() const { return Kind() == ContentKind::Null; }
    bool IsScalar() const { return Kind() == ContentKind::Scalar; }
    bool IsSequence() const { return Kind() == ContentKind::Sequence; }
    bool IsMap() const { return Kind() == ContentKind::Map; }

    // The text of a scalar; empty for anything else.
    std::string_view Scalar() const { return IsScalar() ? data_->text : std::string_view{}; }
    // Items of a list or pairs of a map; 0 otherwise.
    std::size_t size() const { return IsSequence() || IsMap() ? data_->count : 0; }
    // A list's item; undefined past the end or when this is no list.
    ContentNode operator[](std::size_t index) const;
    // A map's value for the first key with this text; undefined when there is none.
    ContentNode operator[](std::string_view key) const;

    // Where the node's text is written; 0 and an empty file for an undefined node.
    int Line() const { return data_ ? data_->line : 0; }
    const std::string& File() const;
    bool HasPlaceholder() const { return data_ && data_->placeholder; }
    const ContentNodeData* Data() const { return data_; }

    // The scalar's value as yaml-cpp converts it (bool, int, unsigned, float, double,
    // std::string); false when it is no scalar or does not convert.
    template <class V> bool As(V& out) const;

    // A map's pairs in order (nothing for a node that is no map).
    using Pair = ContentPair;
    using Iterator = ContentPairIterator;
    Iterator begin() const;
    Iterator end() const;

private:
    const ContentNodeData* const* PairsBegin() const { return IsMap() ? data_->items : nullptr; }
    const ContentNodeData* const* PairsEnd() const { return IsMap() ? data_->items + 2 * data_->count : nullptr; }
    const ContentNodeData* data_ = nullptr;
};

struct ContentPair {
    ContentNode first;
    ContentNode second;
};

class ContentPairIterator {
public:
    ContentPairIterator(const ContentNodeData* const* at, const ContentNodeData* const* end) : at_(at), end_(end) {
        Load();
    }
    const ContentPair& operator*() const { return pair_; }
    const ContentPair* operator->() const { return &pair_; }
    ContentPairIterator& operator++() {
        at_ += 2;
        Load();
        return *this;
    }
    bool operator!=(const ContentPairIterator& other) const { return at_ != other.at_; }
    bool operator==(const ContentPairIterator& other) const { return at_ == other.at_; }

    using iterator_category = std::input_iterator_tag;
    using value_type = ContentPair;
    using difference_type = std::ptrdiff_t;
    using pointer = const ContentPair*;
    using reference = const ContentPair&;

private:
    void Load() { pair_ = at_ != end_ ? ContentPair{ContentNode(at_[0]), ContentNode(at_[1])} : ContentPair{}; }
    const ContentNodeData* const* at_;
    const ContentNodeData* const* end_;
    ContentPair pair_;
};

inline ContentPairIterator ContentNode::begin() const { return ContentPairIterator(PairsBegin(), PairsEnd()); }
inline ContentPairIterator ContentNode::end() const { return ContentPairIterator(PairsEnd(), PairsEnd()); }

template <> bool ContentNode::As<bool>(bool& out) const;
template <> bool ContentNode::As<int>(int& out) const;
template <> bool ContentNode::As<unsigned>(unsigned& out) const;
template <> bool ContentNode::As<float>(float& out) const;
template <> bool ContentNode::As<double>(double& out) const;
template <> bool ContentNode::As<std::string>(std::string& out) const;

}  // namespace Platform
