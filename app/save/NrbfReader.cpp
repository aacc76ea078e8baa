#include "app/save/NrbfReader.h"

#include "app/save/NrbfObjectTable.h"

namespace Ember {
namespace {

// The type names of the save graphs without library qualifications.
struct PlainNames {
    std::string flagDictionary = NrbfTypeNames::Plain(NrbfTypeNames::FlagDictionary());
    std::string itemDictionary = NrbfTypeNames::Plain(NrbfTypeNames::ItemDictionary());
    std::string comparer = NrbfTypeNames::Plain(NrbfTypeNames::StringComparer());
    std::string flagPair = NrbfTypeNames::Plain(NrbfTypeNames::FlagPair());
    std::string itemPair = NrbfTypeNames::Plain(NrbfTypeNames::ItemPair());
    std::string stringTuple = NrbfTypeNames::Plain(NrbfTypeNames::StringTuple());
};

const PlainNames& Names() {
    static const PlainNames names;
    return names;
}

// Turns the objects of one stream into a save graph, checking every type on the way.
class GraphBuilder {
public:
    explicit GraphBuilder(const NrbfObjectTable& table) : table_(table) {}

    SaveGraph Build() {
        const NrbfObject& root = Object(table_.RootId(), "the root object");
        const std::string& name = ClassName(root, "the root object");
        if (name == Names().flagDictionary) return BuildDictionary<FlagValue>(root);
        if (name == Names().itemDictionary) return BuildDictionary<int32_t>(root);
        if (name == Names().stringTuple) return BuildPair(root);
        Fail(root, "the root object is a " + name + ", which is no save data");
    }

private:

    [[noreturn]] static void Fail(const NrbfObject& object, const std::string& what) {
        NrbfCursor::FailAt(object.offset, what);
    }

    // `what` names the value for the message; the text is only made on failure.
    const NrbfObject& Object(int32_t id, std::string_view what) const {
        const NrbfObject* object = table_.Find(id);
        if (!object) throw NrbfError(std::string(what) + " refers to object " + std::to_string(id) + ", which is not in the stream");
        return *object;
    }

    const std::string& ClassName(const NrbfObject& object, std::string_view what) const {
        if (object.kind != NrbfObject::Kind::Class) Fail(object, std::string(what) + " is not a class object");
        return table_.ClassOf(object).plainName;
    }

    // The member's value; throws when the class lacks it or has it twice.
    const NrbfValue* Member(const NrbfObject& object, std::string_view member, bool required) const {
        const NrbfClass& metadata = table_.ClassOf(object);
        const NrbfValue* found = nullptr;
        const std::span<const NrbfValue> values = table_.ValuesOf(object);
        for (size_t i = 0; i < metadata.memberNames.size(); ++i) {
            if (metadata.memberNames[i] != member) continue;
            if (found) Fail(object, metadata.plainName + " has the member " + std::string(member) + " twice");
            found = &values[i];
        }
        if (!found && required) Fail(object, metadata.plainName + " lacks the member " + std::string(member));
        return found;
    }

    int32_t Int32Member(const NrbfObject& object, std::string_view member) const {
        const NrbfValue& value = *Member(object, member, true);
        if (value.kind != NrbfValue::Kind::Primitive || value.primitive != NrbfPrimitiveType::Int32)
            Fail(object, "the member " + std::string(member) + " is not a 32-bit integer");
        return static_cast<int32_t>(value.bits);
    }

    const std::string& StringValue(const NrbfValue& value, const NrbfObject& owner, std::string_view what) const {
        if (value.kind != NrbfValue::Kind::Object) Fail(owner, std::string(what) + " is not a string");
        const NrbfObject& text = Object(value.objectId, what);
        if (text.kind != NrbfObject::Kind::String) Fail(owner, std::string(what) + " is not a string");
        return text.text;
    }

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

    template <class V>
    SaveGraph BuildDictionary(const NrbfObject& root) {
        constexpr bool kFlags = std::is_same_v<V, FlagValue>;
        const std::string& pairName = kFlags ? Names().flagPair : Names().itemPair;
        const int32_t version = Int32Member(root, "Version");
        const int32_t hashSize = Int32Member(root, "HashSize");
        if (hashSize < 0) Fail(root, "HashSize " + std::to_string(hashSize) + " is negative");
        CheckComparer(root);

        Dictionary<std::string, V> dictionary = Dictionary<std::string, V>::WithCapacity(hashSize);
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
                if (ClassName(pair, "a key-value pair") != pairName) Fail(pair, "a key-value pair is not a " + pairName);
                const std::string& key = StringValue(*Member(pair, "key", true), pair, "a key");
                V value = Value(*Member(pair, "value", true), pair, static_cast<V*>(nullptr));
                if (!dictionary.Add(key, std::move(value))) Fail(pair, "the key \"" + key + "\" is there twice");
            }
        }
        dictionary.RestoreVersion(version);
        return dictionary;
    }

    void CheckComparer(const NrbfObject& root) const {
        const NrbfValue& value = *Member(root, "Comparer", true);
        if (value.kind != NrbfValue::Kind::Object) Fail(root, "the dictionary has no comparer");
        const NrbfObject& comparer = Object(value.objectId, "Comparer");
        if (ClassName(comparer, "Comparer") != Names().comparer)
            Fail(comparer, "the comparer " + table_.ClassOf(comparer).plainName + " is not the default string comparer");
    }

    SaveGraph BuildPair(const NrbfObject& root) {
        StringPair pair;
        pair.item1 = StringValue(*Member(root, "Item1", true), root, "Item1");
        pair.item2 = StringValue(*Member(root, "Item2", true), root, "Item2");
        return pair;
    }

    const NrbfObjectTable& table_;
};

}  // namespace

NrbfReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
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
