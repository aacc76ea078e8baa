#pragma once
// Codes and type names of the [MS-NRBF] binary serialisation format, as far as the
// save streams use them. Shared by NrbfWriter and the reader.
#include <cstdint>
#include <string>

namespace Ember {

enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class NrbfArrayType : uint8_t { Single = 0, Jagged = 1, Rectangular = 2, SingleOffset = 3 };

// Type names of the save graphs. The writer uses the names the runtime writes, with
// every type qualified by the system library; the reader compares names with the
// library qualifications taken out (the "plain" forms), whatever library the
// writer named.
struct NrbfTypeNames {
    static const std::string& FlagDictionary();        // Dictionary`2[[String],[Object]]
    static const std::string& ItemDictionary();        // Dictionary`2[[String],[Int32]]
    static const std::string& StringComparer();        // GenericEqualityComparer`1[[String]]
    static const std::string& FlagPair();              // KeyValuePair`2[[String],[Object]]
    static const std::string& ItemPair();              // KeyValuePair`2[[String],[Int32]]
    static const std::string& StringTuple();           // ValueTuple`2[[String],[String]]

    // Takes out every library qualification (", mscorlib, Version=..." and the
    // like) and all white space: "Foo`1[[System.String, lib]]" -> "Foo`1[[System.String]]".
    static std::string Plain(std::string_view typeName);
};

}  // namespace Ember
