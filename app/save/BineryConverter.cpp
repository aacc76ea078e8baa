/*
 * Joins the stream writer and reader to the Base64 codec. Serializing writes the stream and
 * encodes it as if it still sat in its larger, zero-filled buffer. Reading runs the other way, and
 * the typed form adds a check of the graph's kind on top of DeserializeAny.
 */
#include "app/save/BineryConverter.h"

#include <algorithm>
#include <vector>

#include "app/save/Base64.h"
#include "app/save/NrbfReader.h"
#include "app/save/NrbfWriter.h"

namespace Ember {
namespace {

const char* KindName(SaveGraphKind kind) {
    switch (kind) {
        case SaveGraphKind::Flags: return "a flag dictionary";
        case SaveGraphKind::Items: return "an item dictionary";
        case SaveGraphKind::Pair: return "a string pair";
    }
    return "?";
}

// The general case answers Flags, so a further graph type needs its own specialization, or it
// would be taken for a flag dictionary.
template <class T> constexpr SaveGraphKind kKindOf = SaveGraphKind::Flags;
template <> constexpr SaveGraphKind kKindOf<ItemDictionary> = SaveGraphKind::Items;
template <> constexpr SaveGraphKind kKindOf<StringPair> = SaveGraphKind::Pair;

std::string EncodeInBuffer(const std::vector<uint8_t>& stream) {
    return Base64::EncodePadded(stream, BineryConverter::BufferSize(stream.size()));
}

}  // namespace

// A stream of 300 bytes goes from 0 to 256 to 512; one of exactly 256 stays at 256, and an empty
// one gives 0.
size_t BineryConverter::BufferSize(size_t streamLength) {
    size_t size = 0;
    while (size < streamLength) size = std::max<size_t>(256, 2 * size);
    return size;
}

std::string BineryConverter::Serialize(const FlagDictionary& flags) const { return EncodeInBuffer(NrbfWriter::Write(flags)); }
std::string BineryConverter::Serialize(const ItemDictionary& items) const { return EncodeInBuffer(NrbfWriter::Write(items)); }
std::string BineryConverter::Serialize(const StringPair& pair) const { return EncodeInBuffer(NrbfWriter::Write(pair)); }
std::string BineryConverter::Serialize(const SaveGraph& graph) const { return EncodeInBuffer(NrbfWriter::Write(graph)); }

std::optional<SaveGraph> BineryConverter::DeserializeAny(std::string_view text, std::string& error) const {
    std::vector<uint8_t> bytes;
    if (!Base64::Decode(text, bytes, error)) return std::nullopt;
    NrbfReadResult result = NrbfReader::Read(bytes);
    if (!result.graph) error = "broken stream " + result.error;
    return std::move(result.graph);
}

template <class T>
std::optional<T> BineryConverter::Deserialize(std::string_view text, std::string& error) const {
    std::optional<SaveGraph> graph = DeserializeAny(text, error);
    if (!graph) return std::nullopt;
    // Checked before std::get, which throws when a variant holds another type; a wrong kind is
    // thus reported through error instead.
    if (KindOf(*graph) != kKindOf<T>) {
        error = std::string("the stream holds ") + KindName(KindOf(*graph)) + ", not " + KindName(kKindOf<T>);
        return std::nullopt;
    }
    return std::get<T>(std::move(*graph));
}

// The template body is visible only in this file, so each type that callers use must be
// instantiated here, matching the extern declarations in the header.
template std::optional<FlagDictionary> BineryConverter::Deserialize(std::string_view, std::string&) const;
template std::optional<ItemDictionary> BineryConverter::Deserialize(std::string_view, std::string&) const;
template std::optional<StringPair> BineryConverter::Deserialize(std::string_view, std::string&) const;

}  // namespace Ember
