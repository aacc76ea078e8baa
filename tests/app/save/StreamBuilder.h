/*
 * Appends bytes to a growing buffer through chained calls: record methods write a tag byte and
 * then their fields through Byte, Int32 and Text, and Bytes hands out the result. Nothing checks
 * order, ids or counts, so the caller starts with the header, supplies as many values as a class
 * names members, and closes with the end record. The strings at the bottom are type names to pass
 * in as class names.
 */
#pragma once
// Builds [MS-NRBF] streams record by record, for reader tests that need layouts
// other than our writer's (other library names, ids, record order, record kinds).
#include <cstdint>
#include <string>
#include <vector>

namespace SaveTest {

class StreamBuilder {
public:
    StreamBuilder& Byte(uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    StreamBuilder& Int32(int32_t value) {
        // Lowest byte first, so 258 becomes 02 01 00 00. The cast to unsigned makes the shift
        // plain for negative values: -1 becomes FF FF FF FF.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(static_cast<uint32_t>(value) >> shift));
        return *this;
    }
    StreamBuilder& Text(const std::string& text) {
        uint32_t length = static_cast<uint32_t>(text.size());
        // The length goes out seven bits at a time, lowest first, with the high bit set while more
        // follow: 300 becomes AC 02. It counts bytes, not characters, and an empty text is a
        // single 0.
        for (; length >= 0x80; length >>= 7) Byte(static_cast<uint8_t>(length | 0x80));
        Byte(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }

    StreamBuilder& Header(int32_t rootId) { return Byte(0).Int32(rootId).Int32(-1).Int32(1).Int32(0); }
    StreamBuilder& Library(int32_t id, const std::string& name) { return Byte(12).Int32(id).Text(name); }
    // SystemClassWithMembers (no member types): the values that follow are records.
    StreamBuilder& UntypedClass(int32_t id, const std::string& name, const std::vector<std::string>& members) {
        Byte(2).Int32(id).Text(name).Int32(static_cast<int32_t>(members.size()));
        for (const std::string& member : members) Text(member);
        return *this;
    }
    // Takes its member names from the class record whose id is metadataId, so that record has to
    // come earlier in the stream.
    StreamBuilder& ClassWithId(int32_t id, int32_t metadataId) { return Byte(1).Int32(id).Int32(metadataId); }
    StreamBuilder& String(int32_t id, const std::string& text) { return Byte(6).Int32(id).Text(text); }
    StreamBuilder& Reference(int32_t id) { return Byte(9).Int32(id); }
    StreamBuilder& Bool(bool value) { return Byte(8).Byte(1).Byte(value ? 1 : 0); }
    // The first 8 is the record tag, the second the type code of the value; Bool has the same tag
    // with type code 1.
    StreamBuilder& Int(int32_t value) { return Byte(8).Byte(8).Int32(value); }
    StreamBuilder& Null() { return Byte(10); }
    StreamBuilder& End() { return Byte(11); }

    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Type names as another writer might qualify them.
inline std::string OtherLib(const std::string& type) { return "[" + type + ", System.Private.CoreLib, Version=8.0.0.0]"; }
inline const std::string kFlagDictionaryName =
    "System.Collections.Generic.Dictionary`2[" + OtherLib("System.String") + "," + OtherLib("System.Object") + "]";
inline const std::string kFlagPairName =
    "System.Collections.Generic.KeyValuePair`2[" + OtherLib("System.String") + "," + OtherLib("System.Object") + "]";
inline const std::string kComparerName = "System.Collections.Generic.GenericEqualityComparer`1[" + OtherLib("System.String") + "]";
inline const std::string kTupleName = "System.ValueTuple`2[" + OtherLib("System.String") + "," + OtherLib("System.String") + "]";

}  // namespace SaveTest
