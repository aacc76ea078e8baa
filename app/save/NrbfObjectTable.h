#pragma once
// The objects of one [MS-NRBF] stream, by object id, read from its records in any
// order: classes with their members, arrays with their elements, and strings.
// Inline objects and references look alike here (a value names an object id), so
// the reader resolves both the same way. Parsing throws NrbfError.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/save/NrbfCursor.h"
#include "app/save/NrbfFormat.h"

namespace Ember {

// A member or element value: null, an inline primitive, or an object by id.
struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Object };
    Kind kind = Kind::Null;
    NrbfPrimitiveType primitive = NrbfPrimitiveType::Null;
    uint64_t bits = 0;     // Boolean and integer primitives (sign-extended)
    int32_t objectId = 0;  // Kind::Object
};

// Class metadata, shared by every record that refers to it by id.
struct NrbfClass {
    std::string plainName;  // the type name without library qualifications
    std::vector<std::string> memberNames;
};

struct NrbfObject {
    enum class Kind : uint8_t { String, Class, Array };
    Kind kind = Kind::String;
    size_t offset = 0;               // where its record starts, for messages
    std::string text;                // String
    int32_t classIndex = -1;         // Class
    std::string elementPlainName;    // Array of class elements: their type name
    // Class: members in metadata order; Array: elements (NrbfObjectTable::ValuesOf).
    uint32_t firstValue = 0;
    uint32_t valueCount = 0;
};

class NrbfObjectTable {
public:
    // Reads the header and every record up to MessageEnd; bytes after it are ignored.
    explicit NrbfObjectTable(std::span<const uint8_t> bytes);

    int32_t RootId() const { return rootId_; }
    // The object with the id, or nullptr.
    const NrbfObject* Find(int32_t id) const;
    const NrbfClass& ClassOf(const NrbfObject& object) const { return classes_[object.classIndex]; }
    std::span<const NrbfValue> ValuesOf(const NrbfObject& object) const {
        return {values_.data() + object.firstValue, object.valueCount};
    }

private:
    // Object id to its place in objects_: open addressing in one array, so that a
    // stream of many objects does not allocate once per object. Id 0 is never stored.
    class IdIndex {
    public:
        const uint32_t* Find(int32_t id) const;
        void Add(int32_t id, uint32_t place);  // the id must not be there yet
    private:
        struct Slot {
            int32_t id = 0;  // 0: empty
            uint32_t place = 0;
        };
        size_t Home(int32_t id) const;
        std::vector<Slot> slots_;
        size_t count_ = 0;
    };

    struct MemberType {
        NrbfBinaryType type;
        NrbfPrimitiveType primitive;
    };

    void ReadHeader();
    void ReadTopLevelRecord(uint8_t recordType);
    NrbfValue ReadValue(const MemberType& type, int depth);
    NrbfValue ReadValueRecord(int depth);
    int32_t ReadClass(NrbfRecordType recordType, int depth);
    int32_t ReadString();
    int32_t ReadArray(int depth);
    void ReadLibrary();
    NrbfValue ReadPrimitive(NrbfPrimitiveType type);
    // Places for `count` values of the object being read; filled by index, since
    // nested objects add theirs after them meanwhile.
    uint32_t ReserveValues(size_t count);
    MemberType ReadMemberType(NrbfBinaryType type, std::string* className);
    NrbfPrimitiveType ReadPrimitiveType();
    int32_t ReadCount(const char* what);
    void ReadLibraryId();
    void Register(int32_t id, NrbfObject object);
    void Spend(size_t values);

    NrbfCursor cursor_;
    int32_t rootId_ = 0;
    std::vector<NrbfObject> objects_;  // in the order read
    IdIndex objectIndex_;
    std::vector<NrbfValue> values_;    // the values of every object, each object's together
    std::vector<NrbfClass> classes_;
    std::vector<std::vector<MemberType>> memberTypes_;          // parallel to classes_
    std::unordered_map<int32_t, int32_t> classOfId_;             // object id -> classes_ index
    std::unordered_map<int32_t, bool> libraries_;                 // defined library ids
    std::vector<std::pair<int32_t, size_t>> libraryUses_;         // (id, offset) to check at the end
    size_t valueBudget_;
};

}  // namespace Ember
