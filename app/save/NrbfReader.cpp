/*
 * Turns the bytes of a stream into a save graph by two routes. Read first tries a strict reader
 * for each kind of dictionary, which compares the bytes with one fixed layout and gives up without
 * a message at the first difference. Otherwise the stream is read again from its start into an
 * NrbfObjectTable, and GraphBuilder checks types and resolves ids from the root down. Errors are
 * thrown as NrbfError within that route and become the error text of the result at its end. A
 * stream taken by the strict reader must give the same dictionary on the general route, so rules
 * changed in one have to be matched in the other.
 */
#include "app/save/NrbfReader.h"

#include <algorithm>
#include <utility>

#include "app/save/NrbfObjectTable.h"

namespace Ember {
namespace {

// The type names of the save graphs without library qualifications.
struct PlainNames {
    // These go through the same Plain as the names in the stream, so both sides of a comparison
    // have the same form.
    std::string flagDictionary = NrbfTypeNames::Plain(NrbfTypeNames::FlagDictionary());
    std::string itemDictionary = NrbfTypeNames::Plain(NrbfTypeNames::ItemDictionary());
    std::string comparer = NrbfTypeNames::Plain(NrbfTypeNames::StringComparer());
    std::string flagPair = NrbfTypeNames::Plain(NrbfTypeNames::FlagPair());
    std::string itemPair = NrbfTypeNames::Plain(NrbfTypeNames::ItemPair());
    std::string stringTuple = NrbfTypeNames::Plain(NrbfTypeNames::StringTuple());
};

// Built on the first call and kept, so the names are not stripped again for each object.
const PlainNames& Names() {
    static const PlainNames names;
    return names;
}

// Turns the objects of one stream into a save graph, checking every type on the way.
class GraphBuilder {
public:
    // Keeps a reference, so the table must outlive the builder.
    explicit GraphBuilder(const NrbfObjectTable& table) : table_(table) {}

    // The class name of the root alone picks the kind of graph. A root that is a string or an
    // array is refused by ClassName before any comparison.
    SaveGraph Build() {
        const NrbfObject& root = Object(table_.RootId(), "the root object");
        const std::string& name = ClassName(root, "the root object");
        if (name == Names().flagDictionary) return BuildDictionary<FlagValue>(root);
        if (name == Names().itemDictionary) return BuildDictionary<int32_t>(root);
        if (name == Names().stringTuple) return BuildPair(root);
        Fail(root, "the root object is a " + name + ", which is no save data");
    }

private:

    // Declared noreturn so that functions with a result can end in a call to it.
    [[noreturn]] static void Fail(const NrbfObject& object, const std::string& what) {
        NrbfCursor::FailAt(object.offset, what);
    }

    // `what` names the value for the message; the text is only made on failure.
    const NrbfObject& Object(int32_t id, std::string_view what) const {
        const NrbfObject* object = table_.Find(id);
        // Thrown directly and not through Fail, because there is no object whose offset could be
        // given.
        if (!object) throw NrbfError(std::string(what) + " refers to object " + std::to_string(id) + ", which is not in the stream");
        return *object;
    }

    const std::string& ClassName(const NrbfObject& object, std::string_view what) const {
        // Must come before ClassOf, which indexes by classIndex; that is -1 for strings and
        // arrays.
        if (object.kind != NrbfObject::Kind::Class) Fail(object, std::string(what) + " is not a class object");
        return table_.ClassOf(object).plainName;
    }

    // The member's value; throws when the class lacks it or has it twice.
    const NrbfValue* Member(const NrbfObject& object, std::string_view member, bool required) const {
        const NrbfClass& metadata = table_.ClassOf(object);
        const NrbfValue* found = nullptr;
        const std::span<const NrbfValue> values = table_.ValuesOf(object);
        // Goes through all names, even after a match, to notice a second one. Name i belongs to
        // value i because ReadClass stores one value per member in metadata order.
        for (size_t i = 0; i < metadata.memberNames.size(); ++i) {
            if (metadata.memberNames[i] != member) continue;
            if (found) Fail(object, metadata.plainName + " has the member " + std::string(member) + " twice");
            found = &values[i];
        }
        // With `required` set the result is not null, so callers may dereference it at once.
        // Without it, nullptr means that the class has no such member.
        if (!found && required) Fail(object, metadata.plainName + " lacks the member " + std::string(member));
        return found;
    }

    // Accepts the number whether it stood bare or in a typed primitive record, as the table stores
    // both alike. Other integer types are refused, not converted.
    int32_t Int32Member(const NrbfObject& object, std::string_view member) const {
        const NrbfValue& value = *Member(object, member, true);
        if (value.kind != NrbfValue::Kind::Primitive || value.primitive != NrbfPrimitiveType::Int32)
            Fail(object, "the member " + std::string(member) + " is not a 32-bit integer");
        return static_cast<int32_t>(value.bits);
    }

    // Returns a reference to the text in the table. An inline string and a reference to one take
    // the same way here; a null value fails the first check.
    const std::string& StringValue(const NrbfValue& value, const NrbfObject& owner, std::string_view what) const {
        if (value.kind != NrbfValue::Kind::Object) Fail(owner, std::string(what) + " is not a string");
        const NrbfObject& text = Object(value.objectId, what);
        if (text.kind != NrbfObject::Kind::String) Fail(owner, std::string(what) + " is not a string");
        return text.text;
    }

    // The last parameter is not read; its type lets BuildDictionary choose between the two
    // overloads by V. A null flag value is an error.
    FlagValue Value(const NrbfValue& value, const NrbfObject& pair, FlagValue*) const {
        if (value.kind == NrbfValue::Kind::Primitive && value.primitive == NrbfPrimitiveType::Boolean)
            return value.bits != 0;
        if (value.kind == NrbfValue::Kind::Object) return StringValue(value, pair, "a flag value");
        Fail(pair, "a flag value is neither a boolean nor a string");
    }

    int32_t Value(const NrbfValue& value, const NrbfObject& pair, int32_t*) const {
        if (value.kind == NrbfValue::Kind::Primitive && value.primitive == NrbfPrimitiveType::Int32)
            return static_cast<int32_t>(value.bits);
        Fail(pair, "an item amount is not a 32-bit integer");
    }

    // Serves both kinds of dictionary; V decides the pair class expected and the overload of
    // Value. The scalar members and the comparer are checked before the dictionary is made, and
    // the pairs are then added in stream order.
    template <class V>
    SaveGraph BuildDictionary(const NrbfObject& root) {
        constexpr bool kFlags = std::is_same_v<V, FlagValue>;
        const std::string& pairName = kFlags ? Names().flagPair : Names().itemPair;
        const int32_t version = Int32Member(root, "Version");
        const int32_t hashSize = Int32Member(root, "HashSize");
        // Checked first because the number is passed on as a capacity.
        if (hashSize < 0) Fail(root, "HashSize " + std::to_string(hashSize) + " is negative");
        CheckComparer(root);

        Dictionary<std::string, V> dictionary = Dictionary<std::string, V>::WithCapacity(hashSize);
        // Optional, unlike the other members: with HashSize 0 its absence gives an empty
        // dictionary, while with HashSize 3 it is an error.
        const NrbfValue* pairs = Member(root, "KeyValuePairs", false);
        if (!pairs || pairs->kind == NrbfValue::Kind::Null) {
            // A dictionary that never held an entry has no pairs; one that did must.
            if (hashSize != 0) Fail(root, "the dictionary has buckets but no KeyValuePairs");
        } else {
            if (pairs->kind != NrbfValue::Kind::Object) Fail(root, "KeyValuePairs is not an array");
            const NrbfObject& array = Object(pairs->objectId, "KeyValuePairs");
            if (array.kind != NrbfObject::Kind::Array || array.elementPlainName != pairName)
                Fail(root, "KeyValuePairs is not an array of " + pairName);
            dictionary.Reserve(static_cast<int32_t>(array.valueCount));  // bounded by the stream's size
            for (const NrbfValue& element : table_.ValuesOf(array)) {
                if (element.kind != NrbfValue::Kind::Object) Fail(array, "a key-value pair is null");
                const NrbfObject& pair = Object(element.objectId, "a key-value pair");
                // The element type declared by the array does not bind its elements, since
                // ReadArray does not compare them, so the class of each pair is checked again.
                if (ClassName(pair, "a key-value pair") != pairName) Fail(pair, "a key-value pair is not a " + pairName);
                const std::string& key = StringValue(*Member(pair, "key", true), pair, "a key");
                // The null pointer only carries the type that selects the overload.
                V value = Value(*Member(pair, "value", true), pair, static_cast<V*>(nullptr));
                if (!dictionary.Add(key, std::move(value))) Fail(pair, "the key \"" + key + "\" is there twice");
            }
        }
        // Comes after the last Add, so that the version from the stream is the one set last.
        dictionary.RestoreVersion(version);
        return dictionary;
    }

    // Only the class name of the comparer counts. A missing or null comparer is refused, as is any
    // other class, because keys are compared here in the default way.
    void CheckComparer(const NrbfObject& root) const {
        const NrbfValue& value = *Member(root, "Comparer", true);
        if (value.kind != NrbfValue::Kind::Object) Fail(root, "the dictionary has no comparer");
        const NrbfObject& comparer = Object(value.objectId, "Comparer");
        if (ClassName(comparer, "Comparer") != Names().comparer)
            Fail(comparer, "the comparer " + table_.ClassOf(comparer).plainName + " is not the default string comparer");
    }

    // Both items must be strings; they may refer to the same string object.
    SaveGraph BuildPair(const NrbfObject& root) {
        StringPair pair;
        pair.item1 = StringValue(*Member(root, "Item1", true), root, "Item1");
        pair.item2 = StringValue(*Member(root, "Item2", true), root, "Item2");
        return pair;
    }

    const NrbfObjectTable& table_;
};


// The dictionaries exactly as NrbfWriter writes them, read straight from the bytes
// without the object table: the header, the dictionary's record with its four
// members, the comparer, the array of pairs inline (the pair class once, then by
// id) with string ids rising and pair ids falling as the writer numbers them, each
// key and text string new or a reference to one before it, and the end record.
// Anything else (another writer's ids, order, libraries or names, or any damage)
// makes it give up, and the general reader below reads the stream or says why not;
// for a stream it accepts, the general reader builds the same dictionary.
template <class V>
class FixedShapeReader {
public:
    explicit FixedShapeReader(std::span<const uint8_t> bytes) : bytes_(bytes), cursor_(bytes) {}

    // Makes one outcome of a mismatch and a read past the end: no dictionary. The error text is
    // dropped, since the general reader finds its own.
    std::optional<Dictionary<std::string, V>> Read() {
        try {
            if (std::optional<Dictionary<std::string, V>> dictionary = ReadDictionary()) return dictionary;
        } catch (const NrbfError&) {
        }
        return std::nullopt;
    }

private:
    static constexpr bool kFlags = std::is_same_v<V, FlagValue>;
    // The ids the layout fixes for its first three objects. String ids must therefore start above
    // 3.
    static constexpr int32_t kDictionaryId = 1, kComparerId = 2, kArrayId = 3;

    // These helpers consume their bytes even when they do not match, and nothing is rewound, so a
    // false result must end the attempt. Chains of them with && follow the order of the bytes and
    // stop at the first difference.
    bool Byte(NrbfRecordType type) { return cursor_.Byte() == static_cast<uint8_t>(type); }
    bool Byte(uint8_t value) { return cursor_.Byte() == value; }
    bool Int32(int32_t value) { return cursor_.Int32() == value; }
    bool Text(std::string_view text) { return cursor_.LengthPrefixedView() == text; }
    bool Type(NrbfBinaryType type) { return Byte(static_cast<uint8_t>(type)); }
    bool Primitive(NrbfPrimitiveType type) { return Byte(static_cast<uint8_t>(type)); }
    bool ClassStart(int32_t id, std::string_view name, int32_t members) {
        return Byte(NrbfRecordType::SystemClassWithMembersAndTypes) && Int32(id) && Text(name) && Int32(members);
    }

    // Compares the full names with their library qualifications, not the plain ones, so a stream
    // that names another library is left to the general reader. Bytes are checked strictly in the
    // order they come.
    std::optional<Dictionary<std::string, V>> ReadDictionary() {
        const std::string& dictionaryName = kFlags ? NrbfTypeNames::FlagDictionary() : NrbfTypeNames::ItemDictionary();
        const std::string& pairName = kFlags ? NrbfTypeNames::FlagPair() : NrbfTypeNames::ItemPair();
        const std::string& comparerName = NrbfTypeNames::StringComparer();
        // Header: root 1, header id -1, format 1.0.
        if (!(Byte(NrbfRecordType::SerializedStreamHeader) && Int32(kDictionaryId) && Int32(-1) && Int32(1) && Int32(0)))
            return std::nullopt;
        // First the four member names, then the four type bytes, then the details of each type: a
        // code for Version, a name for Comparer, a code for HashSize. The name for KeyValuePairs
        // comes last and is checked below.
        if (!(ClassStart(kDictionaryId, dictionaryName, 4) && Text("Version") && Text("Comparer") && Text("HashSize") &&
              Text("KeyValuePairs") && Type(NrbfBinaryType::Primitive) && Type(NrbfBinaryType::SystemClass) &&
              Type(NrbfBinaryType::Primitive) && Type(NrbfBinaryType::SystemClass) &&
              Primitive(NrbfPrimitiveType::Int32) && Text(comparerName) && Primitive(NrbfPrimitiveType::Int32)))
            return std::nullopt;
        const std::string_view arrayName = cursor_.LengthPrefixedView();
        // Compares with pairName + "[]" without building that string. The size test comes first,
        // which keeps both substr calls in range.
        if (arrayName.size() != pairName.size() + 2 || arrayName.substr(0, pairName.size()) != pairName ||
            arrayName.substr(pairName.size()) != "[]")
            return std::nullopt;
        // The values of the four members follow in order: Version bare, a reference to object 2,
        // HashSize bare, a reference to object 3.
        const int32_t version = cursor_.Int32();
        if (!(Byte(NrbfRecordType::MemberReference) && Int32(kComparerId))) return std::nullopt;
        const int32_t hashSize = cursor_.Int32();
        // A HashSize of 0 is left to the general reader, which knows the form without pairs.
        if (hashSize <= 0 || !(Byte(NrbfRecordType::MemberReference) && Int32(kArrayId))) return std::nullopt;
        if (!ClassStart(kComparerId, comparerName, 0)) return std::nullopt;
        if (!(Byte(NrbfRecordType::BinaryArray) && Int32(kArrayId) && Byte(static_cast<uint8_t>(NrbfArrayType::Single)) &&
              Int32(1)))
            return std::nullopt;
        // Ten pairs make 4 + 3 * 10 = 34 values, so the whole stream must have at least 34 bytes.
        // The sum is done in 64 bits, where a large count cannot overflow.
        const int32_t count = cursor_.Int32();
        // The general reader's bounds: the length fits the rest of the stream, and
        // the values of all objects (4 + 1 per element + 2 per pair) its size.
        if (count < 0 || static_cast<size_t>(count) > cursor_.Remaining() ||
            4 + 3 * static_cast<uint64_t>(count) > std::max<size_t>(bytes_.size(), 16))
            return std::nullopt;
        if (!(Type(NrbfBinaryType::SystemClass) && Text(pairName))) return std::nullopt;

        Dictionary<std::string, V> dictionary = Dictionary<std::string, V>::WithCapacity(hashSize);
        dictionary.Reserve(count);
        int32_t metadataId = 0;
        // Starting from 0 makes the first pair id negative and each later one smaller: -4, -5
        // passes, -4, -4 does not. This also keeps pair ids unique and apart from the positive
        // string ids without a lookup.
        int32_t lastPairId = 0;
        for (int32_t i = 0; i < count; ++i) {
            const uint8_t record = cursor_.Byte();
            const int32_t pairId = cursor_.Int32();
            if (pairId >= lastPairId) return std::nullopt;
            lastPairId = pairId;
            // Only the first pair carries the class description; later pairs must point back to
            // its id.
            if (i == 0) {
                if (record != static_cast<uint8_t>(NrbfRecordType::SystemClassWithMembersAndTypes)) return std::nullopt;
                if (!(Text(pairName) && Int32(2) && Text("key") && Text("value") && Type(NrbfBinaryType::String)))
                    return std::nullopt;
                // A flag value is declared as Object, so a record type precedes each one. An item
                // amount is declared as Int32 and stands bare.
                if (!(kFlags ? Type(NrbfBinaryType::Object)
                             : Type(NrbfBinaryType::Primitive) && Primitive(NrbfPrimitiveType::Int32)))
                    return std::nullopt;
                metadataId = pairId;
            } else if (record != static_cast<uint8_t>(NrbfRecordType::ClassWithId) || !Int32(metadataId)) {
                return std::nullopt;
            }
            const std::optional<std::string_view> key = String(cursor_.Byte());
            if (!key) return std::nullopt;
            std::optional<V> value = Value();
            // A key that is already there ends the attempt too; the general reader then names the
            // key in its message.
            if (!value || !dictionary.Add(std::string(*key), std::move(*value))) return std::nullopt;
        }
        if (!Byte(NrbfRecordType::MessageEnd)) return std::nullopt;
        dictionary.RestoreVersion(version);
        return dictionary;
    }

    // A string value after its record type: a new string (its id above every id
    // before) or a reference to one read before.
    std::optional<std::string_view> String(uint8_t record) {
        // Both accepted records start with an id, so it is read before the type is looked at; for
        // any other record the attempt ends anyway.
        const int32_t id = cursor_.Int32();
        if (record == static_cast<uint8_t>(NrbfRecordType::BinaryObjectString)) {
            const int32_t last = strings_.empty() ? kArrayId : strings_.back().first;
            // Ids must rise strictly, which keeps strings_ sorted for the search below and rules
            // out an id used twice.
            if (id <= last) return std::nullopt;
            strings_.emplace_back(id, cursor_.LengthPrefixedView());
            return strings_.back().second;
        }
        if (record != static_cast<uint8_t>(NrbfRecordType::MemberReference)) return std::nullopt;
        // With ids 5, 6 and 8 stored, a search for 7 stops at 8, so the id found must still be
        // compared. A reference to a string that comes later ends the attempt in the same way.
        const auto it = std::lower_bound(strings_.begin(), strings_.end(), id,
                                         [](const auto& string, int32_t wanted) { return string.first < wanted; });
        if (it == strings_.end() || it->first != id) return std::nullopt;
        return it->second;
    }

    // A flag is either a typed primitive record with a boolean, where any byte but 0 counts as
    // true, or a string. A null flag gives up here and becomes an error in the general reader.
    std::optional<V> Value() {
        if constexpr (kFlags) {
            const uint8_t record = cursor_.Byte();
            if (record == static_cast<uint8_t>(NrbfRecordType::MemberPrimitiveTyped)) {
                if (!Primitive(NrbfPrimitiveType::Boolean)) return std::nullopt;
                return FlagValue(cursor_.Byte() != 0);
            }
            const std::optional<std::string_view> text = String(record);
            if (!text) return std::nullopt;
            return FlagValue(std::string(*text));
        } else {
            return cursor_.Int32();
        }
    }

    // Kept beside the cursor because the bound on the values needs the size of the whole stream.
    std::span<const uint8_t> bytes_;
    NrbfCursor cursor_;
    std::vector<std::pair<int32_t, std::string_view>> strings_;  // by rising id
};

}  // namespace

// Each attempt has its own cursor and starts at the first byte, so a failed one leaves nothing
// behind. An item dictionary drops out of the flag attempt at the dictionary's name, before any
// pair is read.
NrbfReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
    NrbfReadResult result;
    if (std::optional<FlagDictionary> flags = FixedShapeReader<FlagValue>(bytes).Read()) {
        result.graph = std::move(*flags);
        return result;
    }
    if (std::optional<ItemDictionary> items = FixedShapeReader<int32_t>(bytes).Read()) {
        result.graph = std::move(*items);
        return result;
    }
    return ReadAnyShape(bytes);
}

// Turns both kinds of failure into text; the graph is assigned only when Build has succeeded. The
// table is a local that lives until Build has returned, as the builder needs.
NrbfReadResult NrbfReader::ReadAnyShape(std::span<const uint8_t> bytes) {
    NrbfReadResult result;
    try {
        NrbfObjectTable table(bytes);
        result.graph = GraphBuilder(table).Build();
    } catch (const NrbfError& error) {
        result.error = error.what();
    } catch (const std::bad_alloc&) {
        result.error = "the stream is too large to read";
    }
    return result;
}

}  // namespace Ember
