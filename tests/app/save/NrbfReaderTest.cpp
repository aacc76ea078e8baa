// The reader takes any valid stream of the save graphs, whoever wrote it, and turns
// everything else down with a reason, never reading out of bounds.
#include <gtest/gtest.h>

#include <functional>

#include "app/save/NrbfReader.h"
#include "app/save/NrbfWriter.h"
#include "app/save/SaveGraphJson.h"
#include "tests/app/save/SaveTestSupport.h"
#include "tests/app/save/StreamBuilder.h"

namespace {

using namespace Ember;
using SaveTest::StreamBuilder;
using Bytes = std::vector<uint8_t>;

// Feeds the reader streams built by hand or patched from fixtures, and checks either the graph it
// returns or the reason it gives. DictionaryWith and FlagsWith write the fixed front of a
// dictionary stream and leave the pairs to the caller, while Patched changes single places of a
// known good stream. Later tests cut streams at each length and change each byte, and compare Read
// with ReadAnyShape, which must agree even in their error texts. The last test turns to the writer
// and checks that equal strings share one record.
const std::string kItemDictionaryName = "System.Collections.Generic.Dictionary`2[" + SaveTest::OtherLib("System.String") +
                                        "," + SaveTest::OtherLib("System.Int32") + "]";
const std::string kItemPairName = "System.Collections.Generic.KeyValuePair`2[" + SaveTest::OtherLib("System.String") +
                                  "," + SaveTest::OtherLib("System.Int32") + "]";

// A failed read yields its error text, so a comparison that fails shows the reason at once.
std::string JsonOf(const NrbfReadResult& result) { return result.graph ? SaveGraphJson::ToText(*result.graph) : result.error; }

// A dictionary (untyped records, values as typed primitives) whose pairs array
// holds `count` elements written by `elements`.
Bytes DictionaryWith(const std::string& name, const std::string& pairName, int32_t count,
                     const std::function<void(StreamBuilder&)>& elements) {
    // Ids 1, 2 and 3 go to the dictionary, its comparer and the pairs array, so callers have to
    // pick others. Version is set to count, as if each pair had been added once, and HashSize
    // stays 3.
    StreamBuilder s;
    s.Header(1)
        .UntypedClass(1, name, {"Version", "Comparer", "HashSize", "KeyValuePairs"})
        .Int(count).Reference(2).Int(3).Reference(3)
        .UntypedClass(2, SaveTest::kComparerName, {})
        .Byte(7).Int32(3).Byte(0).Int32(1).Int32(count).Byte(3).Text(pairName);
    // The elements must follow the array's header directly. Their number is not compared with
    // count, which lets a case announce two and write something else.
    elements(s);
    s.End();
    return s.Bytes();
}

Bytes FlagsWith(int32_t count, const std::function<void(StreamBuilder&)>& elements) {
    return DictionaryWith(SaveTest::kFlagDictionaryName, SaveTest::kFlagPairName, count, elements);
}

// Writes only the class record and its member names; the caller has to add the key and then the
// value right after it.
void FlagPair(StreamBuilder& s, int32_t id) { s.UntypedClass(id, SaveTest::kFlagPairName, {"key", "value"}); }

// Writes the low byte first, so 99 becomes 63 00 00 00. The cast to unsigned makes -1 come out as
// four FF bytes. Nothing is inserted, so later offsets stay valid.
void Patch32(Bytes& bytes, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
}

// The offsets that callers pass fit only the present bytes of that fixture; a fixture with other
// content needs them worked out again.
Bytes Patched(const char* fixture, const std::function<void(Bytes&)>& patch) {
    Bytes bytes = SaveTest::FixtureBytes(std::string(fixture) + ".bin");
    patch(bytes);
    return bytes;
}

TEST(NrbfReader, AcceptsOtherLibrariesIdsRecordKindsAndOrder) {
    // Members in another order in a class of a named library, the pairs array before
    // the comparer, pairs as separate records, a string referenced before it is
    // defined and shared by two values, and ids nowhere near the runtime's.
    StreamBuilder s;
    // Values follow the order in which the class lists its members: the pairs (300), HashSize 3,
    // the comparer (200), then Version 42. Pairs 402 and 403 borrow the layout of 401, where the
    // value stands before the key, so 402 is the value 503, "x", under the key "B". String 503 is
    // defined only after both uses, so references have to be resolved at the end.
    s.Header(100)
        .Library(7, "SomeLibrary, Version=1.2.3.4")
        .Byte(5).Int32(100).Text(SaveTest::kFlagDictionaryName).Int32(4)
        .Text("KeyValuePairs").Text("HashSize").Text("Comparer").Text("Version")
        .Byte(4).Byte(0).Byte(3).Byte(0)
        .Text(SaveTest::kFlagPairName + "[]").Int32(7).Byte(8).Text(SaveTest::kComparerName).Byte(8)
        .Int32(7)
        .Reference(300).Int32(3).Reference(200).Int32(42)
        .Byte(7).Int32(300).Byte(0).Int32(1).Int32(3).Byte(4).Text(SaveTest::kFlagPairName).Int32(7)
        .Reference(401).Reference(402).Reference(403)
        .UntypedClass(200, SaveTest::kComparerName, {})
        .UntypedClass(401, SaveTest::kFlagPairName, {"value", "key"}).Bool(true).String(501, "A")
        .ClassWithId(402, 401).Reference(503).String(502, "B")
        .ClassWithId(403, 401).Reference(503).Reference(504)
        .String(503, "x")
        .String(504, "C")
        .End();
    NrbfReadResult read = NrbfReader::Read(s.Bytes());
    ASSERT_EQ(JsonOf(read), R"({"A":true,"B":"x","C":"x"})");
    const auto& flags = std::get<FlagDictionary>(*read.graph);
    // 42 stands last among the members, so finding it as Version shows that members are matched by
    // name, not by position.
    EXPECT_EQ(flags.Version(), 42);
    EXPECT_EQ(flags.HashSize(), 3);

    // Written back in our own form, it reads as the same graph.
    EXPECT_EQ(JsonOf(NrbfReader::Read(NrbfWriter::Write(*read.graph))), R"({"A":true,"B":"x","C":"x"})");
}

TEST(NrbfReader, AcceptsUntypedItemsAndPairWithSharedString) {
    Bytes items = DictionaryWith(kItemDictionaryName, kItemPairName, 2, [](StreamBuilder& s) {
        // The first pair defines the class under id -4 and the second one reuses it. Ids may be
        // negative, and the amount -1 must survive as well.
        s.UntypedClass(-4, kItemPairName, {"key", "value"}).String(5, "Coin").Int(3);
        s.ClassWithId(-6, -4).String(7, "Key1").Int(-1);
    });
    EXPECT_EQ(JsonOf(NrbfReader::Read(items)), R"({"Coin":3,"Key1":-1})");

    StreamBuilder pair;
    // Item2 comes first and refers to string 11, which is defined right after it as Item1, so both
    // items read as "Desk".
    pair.Header(9).Library(2, "lib").Byte(3).Int32(9).Text(SaveTest::kTupleName).Int32(2)
        .Text("Item2").Text("Item1").Int32(2)
        .Reference(11).String(11, "Desk").End();
    EXPECT_EQ(JsonOf(NrbfReader::Read(pair.Bytes())), R"(["Desk","Desk"])");
}

TEST(NrbfReader, HashSizeFromStreamIsNormalisedAsTheRuntimeDoes) {
    struct Case { int32_t streamHashSize; int32_t kept; };
    const Case cases[] = {
        {3, 3},    // kept as it is, so that writing back gives the same bytes
        {4, 7},    // not a prime of the table: the next one
        {5, 7},
        {1000, 1103},
        {0, 3},    // no buckets but pairs: the pairs are kept (the runtime would drop them)
    };
    for (const Case& c : cases) {
        // Only the stored HashSize is replaced; the three pairs and the Version of 3 stay as they
        // are in the fixture.
        NrbfReadResult read = NrbfReader::Read(Patched("flags_small", [&](Bytes& b) { Patch32(b, 0x2b1, c.streamHashSize); }));
        ASSERT_TRUE(read.graph) << read.error;
        const auto& flags = std::get<FlagDictionary>(*read.graph);
        EXPECT_EQ(flags.HashSize(), c.kept) << c.streamHashSize;
        EXPECT_EQ(flags.Count(), 3);
        // Choosing another bucket count is not a modification, so Version must not move.
        EXPECT_EQ(flags.Version(), 3);
    }
}

// The stream is a function, so the bytes are built and the fixture files read only when the case
// runs, not while the program starts.
struct RejectCase {
    const char* name;
    std::function<Bytes()> stream;
    const char* reason;  // a fragment of the error
};

// Each row spoils one thing in a stream that is otherwise well formed, so that the reader gets as
// far as the check in question. The root id at offset 1, for example, becomes 2, which exists but
// is the comparer, or 77, which belongs to no object.
const RejectCase kRejected[] = {
    {"empty input", [] { return Bytes{}; }, "ends inside"},
    {"no header", [] { return Patched("flags_small", [](Bytes& b) { b[0] = 4; }); }, "does not start"},
    {"format 2.0", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 9, 2); }); }, "format version"},
    {"root is the comparer", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 1, 2); }); }, "no save data"},
    {"root not in stream", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 1, 77); }); }, "not in the stream"},
    {"negative HashSize", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 0x2b1, -1); }); }, "negative"},
    {"dangling reference", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 0x2b6, 99); }); }, "not in the stream"},
    {"object id twice", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 0x575, 7); }); }, "used twice"},
    {"key not UTF-8", [] { return Patched("flags_small", [](Bytes& b) { b[0x54d] = 0xFF; }); }, "UTF-8"},
    {"array longer than stream", [] { return Patched("flags_small", [](Bytes& b) { Patch32(b, 0x361, 0x7fffffff); }); }, "does not fit"},
    {"unknown record", [] { return Patched("flags_small", [](Bytes& b) { b[0x557] = 0x20; }); }, "unexpected record type"},
    {"other comparer",
     [] {
         return Patched("flags_small", [](Bytes& b) {
             // The search starts at an offset inside the stream and must find the name, since its
             // last letter is changed without a further test. The length stays the same, so only
             // the name is wrong.
             const std::string name = "GenericEqualityComparer";
             auto at = std::search(b.begin() + 0x2ba, b.end(), name.begin(), name.end());
             at[name.size() - 1] = 'x';
         });
     },
     "not the default string comparer"},
    {"buckets without pairs", [] { return Patched("flags_empty", [](Bytes& b) { Patch32(b, 0x1ba, 3); }); }, "no KeyValuePairs"},
    {"items stream read as text amount",
     [] {
         // The amount is the text "3". It must be refused and not converted to a number.
         return DictionaryWith(kItemDictionaryName, kItemPairName, 1, [](StreamBuilder& s) {
             s.UntypedClass(-4, kItemPairName, {"key", "value"}).String(5, "Coin").String(6, "3");
         });
     },
     "not a 32-bit integer"},
    {"flag value is an integer",
     [] { return FlagsWith(1, [](StreamBuilder& s) { FlagPair(s, -4); s.String(5, "A").Int(1); }); },
     "neither a boolean nor a string"},
    {"flag value is null", [] { return FlagsWith(1, [](StreamBuilder& s) { FlagPair(s, -4); s.String(5, "A").Null(); }); },
     "neither a boolean nor a string"},
    {"key is null", [] { return FlagsWith(1, [](StreamBuilder& s) { FlagPair(s, -4); s.Null().Bool(true); }); }, "not a string"},
    {"key twice",
     [] {
         return FlagsWith(2, [](StreamBuilder& s) {
             // The second pair takes its key by reference to string 5, so the repeated key has to
             // be noticed after references are resolved.
             FlagPair(s, -4);
             s.String(5, "A").Bool(true);
             s.ClassWithId(-6, -4).Reference(5).Bool(false);
         });
     },
     "twice"},
    {"null pair", [] { return FlagsWith(1, [](StreamBuilder& s) { s.Null(); }); }, "is null"},
    {"null run longer than array", [] { return FlagsWith(2, [](StreamBuilder& s) { s.Byte(13).Byte(5); }); }, "does not fit the array"},
    {"pair of another type",
     [] { return FlagsWith(1, [](StreamBuilder& s) { s.UntypedClass(-4, SaveTest::kTupleName, {"key", "value"}).String(5, "A").Bool(true); }); },
     "is not a"},
    {"metadata of nothing", [] { return FlagsWith(1, [](StreamBuilder& s) { s.ClassWithId(-4, 77).String(5, "A").Bool(true); }); }, "metadata"},
    {"undefined library",
     [] {
         // The class names library 9, but no library record defines it; the two strings themselves
         // are in order.
         StreamBuilder s;
         s.Header(1).Byte(3).Int32(1).Text(SaveTest::kTupleName).Int32(2).Text("Item1").Text("Item2").Int32(9)
             .String(2, "a").String(3, "b").End();
         return s.Bytes();
     },
     "not defined"},
    {"primitive array",
     [] {
         StreamBuilder s;
         s.Header(1).Byte(7).Int32(1).Byte(0).Int32(1).Int32(1).Byte(0).Byte(8).Int32(5).End();
         return s.Bytes();
     },
     "primitive"},
    {"nested without end",
     [] {
         // The stream is complete and ends properly: 200 objects, each holding the next, with null
         // in the innermost. Only the depth is wrong, and the reader must stop at its limit
         // instead of descending further.
         StreamBuilder s;
         s.Header(1);
         for (int depth = 0; depth < 200; ++depth) s.UntypedClass(depth + 1, "Box", {"inner"});
         s.Null().End();
         return s.Bytes();
     },
     "nested too deeply"},
    {"pair item null",
     [] {
         StreamBuilder s;
         s.Header(1).UntypedClass(1, SaveTest::kTupleName, {"Item1", "Item2"}).String(2, "a").Null().End();
         return s.Bytes();
     },
     "not a string"},
};

TEST(NrbfReader, RejectsInvalidStreamsWithReason) {
    for (const RejectCase& c : kRejected) {
        NrbfReadResult read = NrbfReader::Read(c.stream());
        EXPECT_FALSE(read.graph) << c.name;
        // Checking the reason shows that the stream failed at the intended place and not at some
        // earlier one.
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << c.name << ": " << read.error;
    }
}

TEST(NrbfReader, EveryTruncationIsRejected) {
    const Bytes stream = SaveTest::FixtureBytes("flags_small.bin");
    // Stops one short of the full size, so the longest prefix lacks only the last byte and still
    // has to be refused.
    for (size_t length = 0; length < stream.size(); ++length) {
        NrbfReadResult read = NrbfReader::Read(std::span(stream.data(), length));
        EXPECT_FALSE(read.graph) << "prefix of " << length << " bytes";
        EXPECT_FALSE(read.error.empty());
    }
}

// Single-byte changes anywhere: each stream is either rejected or reads as a graph
// that survives writing and reading again unchanged.
TEST(NrbfReader, SingleByteChangesReadSafely) {
    for (const char* fixture : {"flags_small", "items_two", "view_pair"}) {
        const Bytes original = SaveTest::FixtureBytes(std::string(fixture) + ".bin");
        for (size_t at = 0; at < original.size(); ++at) {
            // Tries the largest value and the original with its lowest bit flipped, so that 04,
            // for instance, becomes 05: one coarse change to lengths and ids, and one slight one.
            for (uint8_t value : {uint8_t{0xFF}, uint8_t(original[at] ^ 0x01)}) {
                Bytes changed = original;
                changed[at] = value;
                NrbfReadResult read = NrbfReader::Read(changed);
                // Being refused is a good result here; only streams that still read are followed
                // further.
                if (!read.graph) continue;
                NrbfReadResult again = NrbfReader::Read(NrbfWriter::Write(*read.graph));
                ASSERT_TRUE(again.graph) << fixture << " byte " << at << ": " << again.error;
                // Compares content rather than bytes, because a changed stream may be valid in a
                // form that the writer would not produce.
                EXPECT_EQ(SaveGraphJson::ToText(*again.graph), SaveGraphJson::ToText(*read.graph));
            }
        }
    }
}

// What a read gives, Version and HashSize included.
std::string Outcome(const NrbfReadResult& result) {
    // The reason is part of the outcome, so two readers agree only if they also fail with the same
    // words.
    if (!result.graph) return "rejected: " + result.error;
    return std::visit(
        [](const auto& graph) {
            std::string text = SaveGraphJson::ToText(graph);
            // A string pair has no Version or HashSize. With a plain `if`, the lambda would not
            // compile for that type, since both branches would be built.
            if constexpr (!std::is_same_v<std::decay_t<decltype(graph)>, StringPair>)
                text += " version " + std::to_string(graph.Version()) + " buckets " + std::to_string(graph.HashSize());
            return text;
        },
        *result.graph);
}

TEST(NrbfReader, FixedShapePathReadsAsTheGeneralReader) {
    // The writer's shape with booleans, texts, a text equal to a key (a reference),
    // a repeated text and removed entries; then every truncation and every byte
    // changed two ways, each read both ways.
    FlagDictionary flags;
    flags.Add("Open", true);
    flags.Add("Name", std::string("Haru"));
    flags.Add("Haru", std::string("Name"));
    flags.Add("Gone", false);
    flags.Add("Again", std::string("Haru"));
    // Frees the fourth slot, which "Back" then takes, so the order is Open, Name, Haru, Back,
    // Again. Six additions and one removal make Version 7.
    flags.Remove("Gone");
    flags.Add("Back", std::string("長い日本語のテキスト"));
    ItemDictionary items;
    items.Add("Coin", 3);
    items.Add("Key", -1);
    const Bytes streams[] = {NrbfWriter::Write(flags), NrbfWriter::Write(items), SaveTest::FixtureBytes("flags_small.bin")};
    for (const Bytes& stream : streams) {
        // Without this check, two readers that both refuse the stream would pass as agreeing.
        ASSERT_TRUE(NrbfReader::Read(stream).graph);
        EXPECT_EQ(Outcome(NrbfReader::Read(stream)), Outcome(NrbfReader::ReadAnyShape(stream)));
        for (size_t length = 0; length < stream.size(); ++length) {
            const Bytes cut(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
            ASSERT_EQ(Outcome(NrbfReader::Read(cut)), Outcome(NrbfReader::ReadAnyShape(cut))) << "cut at " << length;
        }
        // Each changed stream starts from a fresh copy, so exactly one place differs at a time.
        for (size_t at = 0; at < stream.size(); ++at) {
            for (uint8_t value : {uint8_t{0xFF}, uint8_t(stream[at] ^ 0x01)}) {
                Bytes changed = stream;
                changed[at] = value;
                ASSERT_EQ(Outcome(NrbfReader::Read(changed)), Outcome(NrbfReader::ReadAnyShape(changed)))
                    << "byte " << at << " set to " << int(value);
            }
        }
    }
}

TEST(NrbfWriter, EqualStringsAreWrittenOnce) {
    // The empty pair writes Item2 as a reference to Item1.
    const Bytes empty = NrbfWriter::Write(StringPair{"", ""});
    // After the first 248 bytes, the 6 are the empty string's record (type, four bytes of id,
    // length 0), the 5 are a reference (type and id), and the 1 ends the stream.
    ASSERT_EQ(empty.size(), 248u + 6 + 5 + 1);
    EXPECT_EQ(Bytes(empty.end() - 6, empty.end()), (Bytes{0x09, 0x02, 0x00, 0x00, 0x00, 0x0B}));

    // A value equal to a key is the same string: one BinaryObjectString for "Note".
    FlagDictionary flags;
    // Each text is once a key and once a value, so both values should come out as references.
    flags.Add("Note", std::string("Memo"));
    flags.Add("Memo", std::string("Note"));
    const Bytes stream = NrbfWriter::Write(flags);
    const std::string text(stream.begin(), stream.end());
    // The first and the last match are the same, so the text occurs once; the 04 in front is its
    // length. The read below shows that it is there at all.
    EXPECT_EQ(text.find("\x04Note"), text.rfind("\x04Note"));
    EXPECT_EQ(JsonOf(NrbfReader::Read(stream)), R"({"Note":"Memo","Memo":"Note"})");
}

}  // namespace
