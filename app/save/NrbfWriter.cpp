#include "app/save/NrbfWriter.h"

#include <functional>
#include <optional>
#include <string_view>

#include "app/save/NrbfFormat.h"

namespace Ember {
namespace {

// The ids of the string texts written so far, by text. The texts are those of the
// graph being written, which outlives the stream. Open addressing in one array, so
// that a stream of many strings does not allocate once per string.
class StringIds {
public:
    const int32_t* Find(std::string_view text) const {
        if (slots_.empty()) return nullptr;
        for (size_t at = Home(text);; at = (at + 1) & (slots_.size() - 1)) {
            const Slot& slot = slots_[at];
            if (slot.id == 0) return nullptr;
            if (slot.text == text) return &slot.id;
        }
    }
    // Adds a text that is not there yet; ids are never 0.
    void Add(std::string_view text, int32_t id) {
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        size_t at = Home(text);
        while (slots_[at].id != 0) at = (at + 1) & (slots_.size() - 1);
        slots_[at] = {text, id};
        ++count_;
    }

private:
    struct Slot {
        std::string_view text;
        int32_t id = 0;  // 0: empty
    };
    size_t Home(std::string_view text) const { return std::hash<std::string_view>()(text) & (slots_.size() - 1); }
    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.id != 0) Add(slot.text, slot.id);
    }
    std::vector<Slot> slots_;
    size_t count_ = 0;
};

// One stream being written: the bytes, the object-id counter (one counter for all
// objects in write order) and the ids of the strings written so far.
class Stream {
public:
    explicit Stream(size_t expectedSize = 256) { bytes_.reserve(expectedSize); }
    void Byte(uint8_t value) { bytes_.push_back(value); }
    void Record(NrbfRecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Type(NrbfBinaryType type) { Byte(static_cast<uint8_t>(type)); }
    void Primitive(NrbfPrimitiveType type) { Byte(static_cast<uint8_t>(type)); }

    void Int32(int32_t value) {
        const uint32_t bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
    }

    // Byte count in 7-bit groups, low group first, then the UTF-8 bytes.
    void LengthPrefixed(std::string_view text) {
        uint32_t length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    int32_t NextId() { return nextId_++; }

    // A string member: the first occurrence of a text as a BinaryObjectString with a
    // new id, every later one as a reference to it. As in the runtime's writer, a
    // reference uses up an id too, unless it names the string written or referenced
    // just before (the runtime skips its id lookup for the previous object).
    void String(const std::string& text) {
        if (const int32_t* known = stringIds_.Find(text)) {
            if (previousString_ != std::string_view(text)) NextId();
            Reference(*known);
        } else {
            const int32_t id = NextId();
            stringIds_.Add(text, id);
            Record(NrbfRecordType::BinaryObjectString);
            Int32(id);
            LengthPrefixed(text);
        }
        previousString_ = text;
    }

    void Reference(int32_t id) {
        Record(NrbfRecordType::MemberReference);
        Int32(id);
    }

    void Header() {
        Record(NrbfRecordType::SerializedStreamHeader);
        Int32(1);   // root id
        Int32(-1);  // header id
        Int32(1);   // major version
        Int32(0);   // minor version
    }

    // A SystemClassWithMembersAndTypes record up to its member values.
    struct Member {
        std::string_view name;
        NrbfBinaryType type;
        NrbfPrimitiveType primitive = NrbfPrimitiveType::Int32;  // for Primitive members
        std::string_view className = {};                          // for SystemClass members
    };
    void ClassRecord(int32_t id, std::string_view className, std::initializer_list<Member> members) {
        Record(NrbfRecordType::SystemClassWithMembersAndTypes);
        Int32(id);
        LengthPrefixed(className);
        Int32(static_cast<int32_t>(members.size()));
        for (const Member& member : members) LengthPrefixed(member.name);
        for (const Member& member : members) Type(member.type);
        for (const Member& member : members) {
            if (member.type == NrbfBinaryType::Primitive) Primitive(member.primitive);
            if (member.type == NrbfBinaryType::SystemClass) LengthPrefixed(member.className);
        }
    }

    std::vector<uint8_t> Finish() {
        Record(NrbfRecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    std::vector<uint8_t> bytes_;
    int32_t nextId_ = 1;
    StringIds stringIds_;
    std::optional<std::string_view> previousString_;
};

void WriteValue(Stream& stream, const FlagValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) {
        stream.Record(NrbfRecordType::MemberPrimitiveTyped);
        stream.Primitive(NrbfPrimitiveType::Boolean);
        stream.Byte(*flag ? 1 : 0);
    } else {
        stream.String(std::get<std::string>(value));
    }
}

void WriteValue(Stream& stream, int32_t value) { stream.Int32(value); }

// Dictionary: its record (Version, Comparer, HashSize and, once it has ever held an
// entry, KeyValuePairs), then the comparer, then the array with the pairs inline.
template <class V>
std::vector<uint8_t> WriteDictionary(const Dictionary<std::string, V>& dictionary, const std::string& dictionaryName,
                                     const std::string& pairName, Stream::Member valueMember) {
    const std::string arrayName = pairName + "[]";
    const std::string& comparerName = NrbfTypeNames::StringComparer();
    const bool hasPairs = !dictionary.NeverFilled();

    Stream stream(1024 + 48 * static_cast<size_t>(dictionary.Count()));  // about what the pairs take
    stream.Header();
    const int32_t dictionaryId = stream.NextId();
    const int32_t comparerId = stream.NextId();
    const int32_t arrayId = hasPairs ? stream.NextId() : 0;
    const Stream::Member version{"Version", NrbfBinaryType::Primitive};
    const Stream::Member comparer{"Comparer", NrbfBinaryType::SystemClass, {}, comparerName};
    const Stream::Member hashSize{"HashSize", NrbfBinaryType::Primitive};
    const Stream::Member pairs{"KeyValuePairs", NrbfBinaryType::SystemClass, {}, arrayName};
    if (hasPairs)
        stream.ClassRecord(dictionaryId, dictionaryName, {version, comparer, hashSize, pairs});
    else
        stream.ClassRecord(dictionaryId, dictionaryName, {version, comparer, hashSize});
    stream.Int32(dictionary.Version());
    stream.Reference(comparerId);
    stream.Int32(dictionary.HashSize());
    if (hasPairs) stream.Reference(arrayId);

    stream.ClassRecord(comparerId, comparerName, {});

    if (hasPairs) {
        stream.Record(NrbfRecordType::BinaryArray);
        stream.Int32(arrayId);
        stream.Byte(static_cast<uint8_t>(NrbfArrayType::Single));
        stream.Int32(1);  // rank
        stream.Int32(dictionary.Count());
        stream.Type(NrbfBinaryType::SystemClass);
        stream.LengthPrefixed(pairName);
        int32_t metadataId = 0;
        for (const auto& [key, value] : dictionary) {
            const int32_t pairId = -stream.NextId();
            if (metadataId == 0) {
                stream.ClassRecord(pairId, pairName, {{"key", NrbfBinaryType::String}, valueMember});
                metadataId = pairId;
            } else {
                stream.Record(NrbfRecordType::ClassWithId);
                stream.Int32(pairId);
                stream.Int32(metadataId);
            }
            stream.String(key);
            WriteValue(stream, value);
        }
    }
    return stream.Finish();
}

}  // namespace

std::vector<uint8_t> NrbfWriter::Write(const FlagDictionary& flags) {
    return WriteDictionary(flags, NrbfTypeNames::FlagDictionary(), NrbfTypeNames::FlagPair(),
                           {"value", NrbfBinaryType::Object});
}

std::vector<uint8_t> NrbfWriter::Write(const ItemDictionary& items) {
    return WriteDictionary(items, NrbfTypeNames::ItemDictionary(), NrbfTypeNames::ItemPair(),
                           {"value", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32});
}

std::vector<uint8_t> NrbfWriter::Write(const StringPair& pair) {
    Stream stream;
    stream.Header();
    stream.ClassRecord(stream.NextId(), NrbfTypeNames::StringTuple(),
                       {{"Item1", NrbfBinaryType::String}, {"Item2", NrbfBinaryType::String}});
    stream.String(pair.item1);
    stream.String(pair.item2);
    return stream.Finish();
}

std::vector<uint8_t> NrbfWriter::Write(const SaveGraph& graph) {
    return std::visit([](const auto& data) { return Write(data); }, graph);
}

}  // namespace Ember
