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
    std::vector<NrbfValue> values;   // Class: members in metadata order; Array: elements
};

class NrbfObjectTable {
public:
    // Reads the header and every record up to MessageEnd; bytes after it are ignored.
    explicit NrbfObjectTable(std::span<const uint8_t> bytes);

    int32_t RootId() const { return rootId_; }
    // The object with the id, or nullptr.
    const NrbfObject* Find(int32_t id) const;
    const NrbfClass& ClassOf(const NrbfObject& object) const { return classes_[object.classIndex]; }

private:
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
    MemberType ReadMemberType(NrbfBinaryType type, std::string* className);
    NrbfPrimitiveType ReadPrimitiveType();
    int32_t ReadCount(const char* what);
    void ReadLibraryId();
    void Register(int32_t id, NrbfObject object);
    void Spend(size_t values);

    NrbfCursor cursor_;
    int32_t rootId_ = 0;
    std::unordered_map<int32_t, NrbfObject> objects_;
    std::vector<NrbfClass> classes_;
    std::vector<std::vector<MemberType>> memberTypes_;          // parallel to classes_
    std::unordered_map<int32_t, int32_t> classOfId_;             // object id -> classes_ index
    std::unordered_map<int32_t, bool> libraries_;                 // defined library ids
    std::vector<std::pair<int32_t, size_t>> libraryUses_;         // (id, offset) to check at the end
    size_t valueBudget_;
};

}  // namespace Ember
