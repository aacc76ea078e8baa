// The reference streams: each decodes to its expected content, and writing that
// content again gives the very same bytes and record text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/save/Base64.h"
#include "app/save/BineryConverter.h"
#include "app/save/NrbfReader.h"
#include "app/save/NrbfWriter.h"
#include "app/save/SaveGraphJson.h"
#include "tests/app/save/SaveTestSupport.h"

namespace {

using namespace Ember;

// Runs three checks over a table of reference saves, each stored as record text, as a bare stream
// and as its expected content in JSON. Going one way, the record and the stream are decoded and
// compared with the expected content. Going the other way, a graph is written back and must match
// byte for byte, once using the graph just read and once using a graph built from the expected
// JSON. The second form also shows that Version and HashSize follow from plain additions, since
// that JSON carries only the content.
struct FixtureCase {
    const char* name;
    SaveGraphKind kind;
    int slot;
};

// The name is the common start of three file names and also becomes the test's name, so it may
// hold only letters, digits and underscores.
const FixtureCase kFixtures[] = {
    {"flags_small", SaveGraphKind::Flags, 1},   {"flags_default", SaveGraphKind::Flags, 1},
    {"flags_empty", SaveGraphKind::Flags, 1},   {"flags_unicode", SaveGraphKind::Flags, 1},
    {"items_two", SaveGraphKind::Items, 3},     {"items_empty", SaveGraphKind::Items, 1},
    {"view_start", SaveGraphKind::Pair, 1},     {"view_pair", SaveGraphKind::Pair, 3},
};

std::string Expected(const FixtureCase& fixture) {
    std::string text = SaveTest::Fixture(std::string(fixture.name) + ".expected.json");
    return text.substr(0, text.size() - 1);  // the file ends with one "\n"
}

// Holds no state; it only lets each TEST_P below run once for each row of the table.
class NrbfFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(NrbfFixture, RecordDecodesToExpectedContent) {
    const FixtureCase& fixture = GetParam();
    const auto record = nlohmann::json::parse(SaveTest::Fixture(std::string(fixture.name) + ".json"));
    EXPECT_EQ(record["saveSlotNo"].get<int>(), fixture.slot);

    std::string error;
    // The converter is not told which kind to expect, so the KindOf check below tests that it
    // recognises the graph by itself.
    std::optional<SaveGraph> graph = BineryConverter().DeserializeAny(record["binary"].get<std::string>(), error);
    ASSERT_TRUE(graph) << error;
    EXPECT_EQ(KindOf(*graph), fixture.kind);
    EXPECT_EQ(SaveGraphJson::ToText(*graph), Expected(fixture));

    // The bare stream, without the buffer's zero tail, reads the same.
    NrbfReadResult bare = NrbfReader::Read(SaveTest::FixtureBytes(std::string(fixture.name) + ".bin"));
    ASSERT_TRUE(bare.graph) << bare.error;
    EXPECT_EQ(SaveGraphJson::ToText(*bare.graph), Expected(fixture));
}

TEST_P(NrbfFixture, ReadGraphWritesBackIdenticalStream) {
    const FixtureCase& fixture = GetParam();
    const std::vector<uint8_t> stream = SaveTest::FixtureBytes(std::string(fixture.name) + ".bin");
    NrbfReadResult read = NrbfReader::Read(stream);
    ASSERT_TRUE(read.graph) << read.error;
    // FirstDifference gives an empty text for equal input, so a failure shows where the bytes part
    // instead of dumping both streams.
    EXPECT_EQ(SaveTest::FirstDifference(NrbfWriter::Write(*read.graph), stream), "");
}

TEST_P(NrbfFixture, ContentAddedInOrderGivesIdenticalRecordText) {
    const FixtureCase& fixture = GetParam();
    std::string error;
    // Built by additions, not read from the stream, so this graph has never seen the Version and
    // HashSize stored in the fixture.
    std::optional<SaveGraph> graph = SaveGraphJson::FromText(fixture.kind, Expected(fixture), error);
    ASSERT_TRUE(graph) << error;

    const std::string binary = BineryConverter().Serialize(*graph);
    // ordered_json keeps the members in the order they are assigned, and the text comparison
    // depends on that order.
    nlohmann::ordered_json record;
    record["binary"] = binary;
    record["saveSlotNo"] = fixture.slot;
    EXPECT_EQ(SaveTest::FirstDifference(record.dump(), SaveTest::Fixture(std::string(fixture.name) + ".json")), "");

    // The whole buffer is encoded: the stream, then zeros up to the buffer size.
    std::vector<uint8_t> decoded;
    ASSERT_TRUE(Base64::Decode(binary, decoded, error)) << error;
    const std::vector<uint8_t> stream = SaveTest::FixtureBytes(std::string(fixture.name) + ".bin");
    std::vector<uint8_t> buffer = stream;
    // resize keeps the stream and fills the rest with zeros. A stream of 604 bytes, for example,
    // gets a buffer of 1024 and so 420 zeros.
    buffer.resize(BineryConverter::BufferSize(stream.size()), 0);
    EXPECT_EQ(SaveTest::FirstDifference(decoded, buffer), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, NrbfFixture, testing::ValuesIn(kFixtures),
                         [](const testing::TestParamInfo<FixtureCase>& info) { return std::string(info.param.name); });

}  // namespace
