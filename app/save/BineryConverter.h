#pragma once
// Turns the data of a save record into the text of its "binary" member and back:
// Base64 of an [MS-NRBF] stream. Stateless; callers create one where they need it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/save/SaveGraph.h"

namespace Ember {

class BineryConverter {
public:
    // Base64 of the whole in-memory buffer the stream was written into: the stream,
    // then zero bytes up to the buffer's size (see BufferSize).
    std::string Serialize(const FlagDictionary& flags) const;
    std::string Serialize(const ItemDictionary& items) const;
    std::string Serialize(const StringPair& pair) const;
    std::string Serialize(const SaveGraph& graph) const;

    // Reads one graph from the start of the decoded bytes (anything after the end
    // record is ignored). Empty, with the reason in `error`, when the text is not
    // Base64, the bytes are no readable stream or the graph is of another kind.
    template <class T>
    std::optional<T> Deserialize(std::string_view text, std::string& error) const;
    std::optional<SaveGraph> DeserializeAny(std::string_view text, std::string& error) const;

    // The size of the writer's growable buffer after a stream of that length: it
    // starts empty and, whenever a write does not fit, grows to the largest of the
    // size needed, 256 bytes and twice its size. The stream is written in small
    // pieces, so this is the smallest 256 * 2^k that holds the stream.
    static size_t BufferSize(size_t streamLength);
};

extern template std::optional<FlagDictionary> BineryConverter::Deserialize(std::string_view, std::string&) const;
extern template std::optional<ItemDictionary> BineryConverter::Deserialize(std::string_view, std::string&) const;
extern template std::optional<StringPair> BineryConverter::Deserialize(std::string_view, std::string&) const;

}  // namespace Ember
