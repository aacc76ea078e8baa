/*
 * Parses a whole stream in one pass into flat tables that hold objects, values and class metadata
 * apart and refer to each other by index. The constructor reads the header and then one top-level
 * record after another; values that hold inline objects recurse through ReadValueRecord into
 * ReadClass, ReadArray and ReadString, which file what they read through Register. References stay
 * bare ids, since their object may come later, and are looked up by the caller through Find.
 * Library ids are checked after the last record for the same reason. Spend and ReadCount tie the
 * memory used to the size of the stream.
 */
#include "app/save/NrbfObjectTable.h"

#include <algorithm>

namespace Ember {
namespace {

// Objects inside objects inside ... The save graphs nest four deep.
constexpr int kMaxDepth = 32;

std::string Number(int64_t value) { return std::to_string(value); }

}  // namespace

// The value budget starts at the stream's size in bytes, but at least 16, and is shared by all
// objects of the stream. A stream without MessageEnd does not end the loop quietly: the record
// type after its last record must still be read or refused.
NrbfObjectTable::NrbfObjectTable(std::span<const uint8_t> bytes)
    : cursor_(bytes), valueBudget_(std::max<size_t>(bytes.size(), 16)) {
    ReadHeader();
    for (;;) {
        const uint8_t recordType = cursor_.Byte();
        if (recordType == static_cast<uint8_t>(NrbfRecordType::MessageEnd)) break;
        ReadTopLevelRecord(recordType);
    }
    // A library may be defined after the class that names it, so uses are only collected while
    // reading and compared here, with the offset of each use kept for the message.
    for (const auto& [id, offset] : libraryUses_)
        if (!libraries_.count(id)) NrbfCursor::FailAt(offset, "refers to library " + Number(id) + ", which is not defined");
}

// The pointer goes into objects_, which stops growing once the constructor is done, so it holds as
// long as the table stays in place.
const NrbfObject* NrbfObjectTable::Find(int32_t id) const {
    const uint32_t* place = objectIndex_.Find(id);
    return place ? &objects_[*place] : nullptr;
}

// Multiplies in 32 bits with wrap-around and keeps the low bits, which needs a slot count that is
// a power of two: 64, then doubled. With 64 slots, id 1 goes to slot 49 and id 2 to slot 34. The
// slots must not be empty here.
size_t NrbfObjectTable::IdIndex::Home(int32_t id) const {
    return (static_cast<uint32_t>(id) * 2654435761u) & (slots_.size() - 1);
}

// Walks from the home slot to the next free one, wrapping at the end. The walk ends because Add
// keeps at least half of the slots free. Id 0 is turned away first, since it would match an empty
// slot and return its place.
const uint32_t* NrbfObjectTable::IdIndex::Find(int32_t id) const {
    if (slots_.empty() || id == 0) return nullptr;
    for (size_t at = Home(id);; at = (at + 1) & (slots_.size() - 1)) {
        if (slots_[at].id == id) return &slots_[at].place;
        if (slots_[at].id == 0) return nullptr;
    }
}

void NrbfObjectTable::IdIndex::Add(int32_t id, uint32_t place) {
    // Grows before the table is more than half full: with 64 slots the 33rd id gives 66 > 64 and
    // doubles them to 128. The count restarts at 0 because the ids are added again, to new home
    // slots, and those calls cannot grow the table a second time.
    if ((count_ + 1) * 2 > slots_.size()) {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        count_ = 0;
        for (const Slot& slot : old)
            if (slot.id != 0) Add(slot.id, slot.place);
    }
    size_t at = Home(id);
    while (slots_[at].id != 0) at = (at + 1) & (slots_.size() - 1);
    slots_[at] = {id, place};
    ++count_;
}

// The new places start as null values, which ReadArray relies on for null runs. The result is an
// index and not a pointer, as a later call may move values_.
uint32_t NrbfObjectTable::ReserveValues(size_t count) {
    const size_t first = values_.size();
    values_.resize(first + count);
    return static_cast<uint32_t>(first);
}

// The root id is only stored; whether that object exists shows when the caller looks it up. The
// header id has to be read to reach the version, but is not checked.
void NrbfObjectTable::ReadHeader() {
    if (cursor_.Byte() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader))
        NrbfCursor::FailAt(0, "the stream does not start with a serialisation header");
    rootId_ = cursor_.Int32();
    cursor_.Int32();  // header id
    const int32_t major = cursor_.Int32();
    const int32_t minor = cursor_.Int32();
    if (major != 1 || minor != 0)
        NrbfCursor::FailAt(0, "unsupported format version " + Number(major) + "." + Number(minor));
}

// The ids returned by the readers are dropped, because Register has already filed the object.
// Nulls, references and typed primitives are refused here, as they make sense only as the value of
// a member or element.
void NrbfObjectTable::ReadTopLevelRecord(uint8_t recordType) {
    switch (static_cast<NrbfRecordType>(recordType)) {
        case NrbfRecordType::BinaryLibrary: ReadLibrary(); return;
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            ReadClass(static_cast<NrbfRecordType>(recordType), 0);
            return;
        case NrbfRecordType::BinaryObjectString: ReadString(); return;
        case NrbfRecordType::BinaryArray: ReadArray(0); return;
        default:
            NrbfCursor::FailAt(cursor_.Offset() - 1, "unexpected record type " + Number(recordType));
    }
}

// A member declared primitive has its bare bytes in the stream, with no record type before them.
// Any other declared type is followed by a record, and that record alone decides what the value
// is; the declared type is not compared with it.
NrbfValue NrbfObjectTable::ReadValue(const MemberType& type, int depth) {
    if (type.type == NrbfBinaryType::Primitive) return ReadPrimitive(type.primitive);
    return ReadValueRecord(depth);
}

NrbfValue NrbfObjectTable::ReadValueRecord(int depth) {
    // Bounds the recursion through ReadClass and ReadArray, which get depth + 1 for an inline
    // object, so that a deeply nested stream ends in an error and not in a stack overflow.
    if (depth > kMaxDepth) cursor_.Fail("objects are nested too deeply");
    uint8_t recordType = cursor_.Byte();
    // Library definitions may stand in front of the value that needs them; they are taken in
    // without counting as a value.
    while (recordType == static_cast<uint8_t>(NrbfRecordType::BinaryLibrary)) {
        ReadLibrary();
        recordType = cursor_.Byte();
    }
    NrbfValue value;
    switch (static_cast<NrbfRecordType>(recordType)) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembers:
        case NrbfRecordType::ClassWithMembers:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
            value.kind = NrbfValue::Kind::Object;
            value.objectId = ReadClass(static_cast<NrbfRecordType>(recordType), depth + 1);
            return value;
        case NrbfRecordType::BinaryObjectString:
            value.kind = NrbfValue::Kind::Object;
            value.objectId = ReadString();
            return value;
        case NrbfRecordType::BinaryArray:
            value.kind = NrbfValue::Kind::Object;
            value.objectId = ReadArray(depth + 1);
            return value;
        case NrbfRecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
        case NrbfRecordType::MemberReference:
            value.kind = NrbfValue::Kind::Object;
            // The id is not looked up, as the object may come later or may be the one that is
            // still being read.
            value.objectId = cursor_.Int32();
            return value;
        case NrbfRecordType::ObjectNull: return value;
        default:
            NrbfCursor::FailAt(cursor_.Offset() - 1, "unexpected record type " + Number(recordType) + " for a value");
    }
}

// A ClassWithId record takes its names and types from an earlier class; the other records bring
// their own. Only ids of records with their own metadata enter classOfId_, so a ClassWithId record
// cannot refer to another ClassWithId record.
int32_t NrbfObjectTable::ReadClass(NrbfRecordType recordType, int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Class;
    object.offset = cursor_.Offset() - 1;
    const int32_t id = cursor_.Int32();
    if (recordType == NrbfRecordType::ClassWithId) {
        const int32_t metadataId = cursor_.Int32();
        auto it = classOfId_.find(metadataId);
        if (it == classOfId_.end())
            NrbfCursor::FailAt(object.offset, "refers to class metadata " + Number(metadataId) + ", which comes nowhere before");
        object.classIndex = it->second;
    } else {
        NrbfClass metadata;
        metadata.plainName = NrbfTypeNames::Plain(cursor_.LengthPrefixedString());
        const int32_t count = ReadCount("member count");
        for (int32_t i = 0; i < count; ++i) metadata.memberNames.push_back(cursor_.LengthPrefixedString());
        std::vector<MemberType> types;
        const bool withTypes = recordType == NrbfRecordType::SystemClassWithMembersAndTypes ||
                               recordType == NrbfRecordType::ClassWithMembersAndTypes;
        if (withTypes) {
            std::vector<NrbfBinaryType> kinds;
            // The format puts the type bytes of all members first and their extra details after
            // them, so the details need a second loop.
            for (int32_t i = 0; i < count; ++i) {
                const uint8_t kind = cursor_.Byte();
                if (kind > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
                    NrbfCursor::FailAt(cursor_.Offset() - 1, "invalid member type " + Number(kind));
                kinds.push_back(static_cast<NrbfBinaryType>(kind));
            }
            for (NrbfBinaryType kind : kinds) types.push_back(ReadMemberType(kind, nullptr));
        } else {
            // Without type information each member is read as a record of its own.
            types.assign(count, MemberType{NrbfBinaryType::Object, NrbfPrimitiveType::Null});
        }
        if (recordType == NrbfRecordType::ClassWithMembers || recordType == NrbfRecordType::ClassWithMembersAndTypes)
            ReadLibraryId();
        if (objectIndex_.Find(id) || classOfId_.count(id))
            NrbfCursor::FailAt(object.offset, "object id " + Number(id) + " is used twice");
        object.classIndex = static_cast<int32_t>(classes_.size());
        // Entered before the members are read, so that an object nested in this one can already
        // use its metadata by id.
        classOfId_[id] = object.classIndex;
        classes_.push_back(std::move(metadata));
        memberTypes_.push_back(std::move(types));
    }
    // By index: reading a member may add classes, which moves memberTypes_.
    const size_t memberCount = memberTypes_[object.classIndex].size();
    // Paid before the places are made: a ClassWithId record takes 9 bytes, yet its metadata may
    // ask for many members.
    Spend(memberCount);
    object.firstValue = ReserveValues(memberCount);
    object.valueCount = static_cast<uint32_t>(memberCount);
    for (size_t i = 0; i < memberCount; ++i) {
        const MemberType type = memberTypes_[object.classIndex][i];
        const NrbfValue value = ReadValue(type, depth);
        values_[object.firstValue + i] = value;
    }
    // Objects nested in this one are registered first, so they come before it in objects_.
    Register(id, std::move(object));
    return id;
}

int32_t NrbfObjectTable::ReadString() {
    NrbfObject object;
    object.kind = NrbfObject::Kind::String;
    object.offset = cursor_.Offset() - 1;
    const int32_t id = cursor_.Int32();
    object.text = cursor_.LengthPrefixedString();
    Register(id, std::move(object));
    return id;
}

// Takes one-dimensional arrays only. The element type is read in full even when it is then refused
// or has no class name, and a lower bound is read but dropped, so elements count from 0.
int32_t NrbfObjectTable::ReadArray(int depth) {
    NrbfObject object;
    object.kind = NrbfObject::Kind::Array;
    object.offset = cursor_.Offset() - 1;
    const int32_t id = cursor_.Int32();
    const uint8_t shape = cursor_.Byte();
    if (shape != static_cast<uint8_t>(NrbfArrayType::Single) && shape != static_cast<uint8_t>(NrbfArrayType::SingleOffset))
        NrbfCursor::FailAt(object.offset, "unsupported array shape " + Number(shape));
    if (const int32_t rank = cursor_.Int32(); rank != 1)
        NrbfCursor::FailAt(object.offset, "unsupported array rank " + Number(rank));
    const int32_t length = ReadCount("array length");
    if (shape == static_cast<uint8_t>(NrbfArrayType::SingleOffset)) cursor_.Int32();  // lower bound
    const uint8_t kind = cursor_.Byte();
    if (kind > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
        NrbfCursor::FailAt(cursor_.Offset() - 1, "invalid element type " + Number(kind));
    std::string className;
    ReadMemberType(static_cast<NrbfBinaryType>(kind), &className);
    if (kind == static_cast<uint8_t>(NrbfBinaryType::Primitive))
        NrbfCursor::FailAt(object.offset, "arrays of primitive values are not part of save data");
    object.elementPlainName = NrbfTypeNames::Plain(className);
    Spend(static_cast<size_t>(length));
    object.firstValue = ReserveValues(static_cast<size_t>(length));
    object.valueCount = static_cast<uint32_t>(length);
    size_t filled = 0;  // elements read so far; a null run leaves its places null
    while (filled < static_cast<size_t>(length)) {
        // Only peeked at, because ReadValueRecord reads the record type itself.
        const uint8_t next = cursor_.PeekByte();
        int64_t nulls = 0;
        if (next == static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple256)) {
            cursor_.Byte();
            nulls = cursor_.Byte();
        } else if (next == static_cast<uint8_t>(NrbfRecordType::ObjectNullMultiple)) {
            cursor_.Byte();
            nulls = cursor_.Int32();
        } else {
            const NrbfValue value = ReadValueRecord(depth);
            values_[object.firstValue + filled++] = value;
            continue;
        }
        // A run must cover at least one place and stay inside the array. With length 5 and 2
        // places filled, a run of 3 ends the array and a run of 4 fails.
        if (nulls < 1 || nulls > length - static_cast<int64_t>(filled))
            cursor_.Fail("null run of " + Number(nulls) + " does not fit the array");
        filled += static_cast<size_t>(nulls);
    }
    Register(id, std::move(object));
    return id;
}

void NrbfObjectTable::ReadLibrary() {
    const size_t offset = cursor_.Offset() - 1;
    const int32_t id = cursor_.Int32();
    cursor_.LengthPrefixedString();  // the library name: any library will do
    if (libraries_.count(id)) NrbfCursor::FailAt(offset, "library id " + Number(id) + " is used twice");
    libraries_[id] = true;
}

void NrbfObjectTable::ReadLibraryId() {
    const size_t offset = cursor_.Offset();
    libraryUses_.emplace_back(cursor_.Int32(), offset);
}

// Every type must consume exactly its own bytes, or all that follows is misread. Types the save
// data does not use are skipped and leave bits at 0.
NrbfValue NrbfObjectTable::ReadPrimitive(NrbfPrimitiveType type) {
    NrbfValue value;
    value.kind = NrbfValue::Kind::Primitive;
    value.primitive = type;
    switch (type) {
        case NrbfPrimitiveType::Boolean: value.bits = cursor_.Byte() != 0 ? 1 : 0; break;
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte: value.bits = cursor_.Byte(); break;
        case NrbfPrimitiveType::Int32:
            // Widened with its sign, so -1 sets all 64 bits and a cast back to 32 bits gives -1
            // again.
            value.bits = static_cast<uint64_t>(static_cast<int64_t>(cursor_.Int32()));
            break;
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single: value.bits = static_cast<uint32_t>(cursor_.Int32()); break;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16: cursor_.Skip(2); break;
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime: cursor_.Skip(8); break;
        case NrbfPrimitiveType::Decimal: cursor_.LengthPrefixedString(); break;
        case NrbfPrimitiveType::Char: {
            const uint8_t lead = cursor_.PeekByte();
            // The first UTF-8 byte tells the length: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3.
            // Bytes 0x80 to 0xBF cannot start a character and give 0.
            const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
            if (length == 0) cursor_.Fail("invalid character value");
            cursor_.Skip(length);
            break;
        }
        default: cursor_.Fail("invalid primitive type " + Number(static_cast<int>(type)));
    }
    return value;
}

// Primitive kinds are followed by a type code, class kinds by a name and, for Class, a library id;
// the rest have nothing more. The name is consumed even when the caller passes nullptr.
NrbfObjectTable::MemberType NrbfObjectTable::ReadMemberType(NrbfBinaryType type, std::string* className) {
    MemberType member{type, NrbfPrimitiveType::Null};
    switch (type) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray: member.primitive = ReadPrimitiveType(); break;
        case NrbfBinaryType::SystemClass: {
            std::string name = cursor_.LengthPrefixedString();
            if (className) *className = std::move(name);
            break;
        }
        case NrbfBinaryType::Class: {
            std::string name = cursor_.LengthPrefixedString();
            if (className) *className = std::move(name);
            ReadLibraryId();
            break;
        }
        default: break;
    }
    return member;
}

NrbfPrimitiveType NrbfObjectTable::ReadPrimitiveType() {
    const uint8_t code = cursor_.Byte();
    if (code == 0 || code == 4 || code >= static_cast<uint8_t>(NrbfPrimitiveType::Null))
        NrbfCursor::FailAt(cursor_.Offset() - 1, "invalid primitive type " + Number(code));
    return static_cast<NrbfPrimitiveType>(code);
}

// Refuses a negative count, and one above the bytes left, before anything is allocated for it:
// 1000 with 200 bytes left fails at the offset of the count.
int32_t NrbfObjectTable::ReadCount(const char* what) {
    const size_t offset = cursor_.Offset();
    const int32_t count = cursor_.Int32();
    if (count < 0 || static_cast<size_t>(count) > cursor_.Remaining())
        NrbfCursor::FailAt(offset, std::string(what) + " " + Number(count) + " does not fit the stream");
    return count;
}

void NrbfObjectTable::Register(int32_t id, NrbfObject object) {
    if (id == 0) NrbfCursor::FailAt(object.offset, "object id 0 is not allowed");
    // For a class the test of classOfId_ is left out, since ReadClass has put the object's own id
    // there before reading its members.
    if (objectIndex_.Find(id) || (object.kind != NrbfObject::Kind::Class && classOfId_.count(id)))
        NrbfCursor::FailAt(object.offset, "object id " + Number(id) + " is used twice");
    // The place is the size before the push, so the two lines must keep this order.
    objectIndex_.Add(id, static_cast<uint32_t>(objects_.size()));
    objects_.push_back(std::move(object));
}

// Compares before subtracting, as the unsigned budget would wrap below zero. A stream of 40 bytes
// has 36 values left after a class with 4 members.
void NrbfObjectTable::Spend(size_t values) {
    if (values > valueBudget_) cursor_.Fail("the stream holds more values than its size allows");
    valueBudget_ -= values;
}

}  // namespace Ember
