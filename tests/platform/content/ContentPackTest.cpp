/*
 * Checks that content read from a binary pack cannot be told from the same content parsed as YAML.
 * Texts are parsed, written into pack bytes in memory and read back, and one dump function
 * flattens both sides so that a string comparison covers the whole tree. Other tests hold scalar
 * conversion against yaml-cpp, feed cut and altered bytes to the reader, and use files on disk to
 * see the fallback to YAML and the text of reported problems. The disk tests change the content
 * folder and the pack in use, settings that outlast a single test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "TestFolder.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/SceneFile.h"
#include "platform/log/Log.h"

#include <yaml-cpp/yaml.h>

using namespace Platform;

namespace {

const char* kScene = R"(scene: S
uses: [ a.yaml ]
objects:
  - name: "quoted ${x}"
    pos: [1, -2.5]
    empty:
    nothing: ~
    repeated: 1
    repeated: 2
    text: |
      two
      lines
)";

// Every node, its kind, line, file and text, and the placeholder mark, on one line each.
void Dump(const ContentNode& node, std::string& out, int depth = 0) {
    // The two spaces per level put the nesting into the text too, so a node that ends up at
    // another depth changes the dump.
    out += std::string(depth * 2, ' ') + std::to_string(static_cast<int>(node.Kind())) + " " + node.File() + ":" +
           std::to_string(node.Line()) + (node.HasPlaceholder() ? " $ " : " ") + std::string(node.Scalar()) + "\n";
    const ContentNodeData* data = node.Data();
    // Scalars and nulls have no children, so the recursion ends here; the data pointer is tested
    // before its count is read.
    if (!data || (!node.IsMap() && !node.IsSequence())) return;
    // A map counts pairs but stores keys and values as separate items: two pairs give four items,
    // a list of two gives two. Keys are therefore dumped as nodes of their own, with their lines.
    const std::size_t items = node.IsMap() ? 2 * data->count : data->count;
    for (std::size_t i = 0; i < items; ++i) Dump(ContentNode(data->items[i]), out, depth + 1);
}

// Each text is parsed before it is added, so the pack holds node trees and not YAML. A text that
// does not parse still gives a document, one marked as failed, which is why the result is
// dereferenced without a check.
std::shared_ptr<const std::string> PackOf(const std::vector<std::pair<std::string, std::string>>& files) {
    ContentPackWriter writer;
    for (const auto& [path, text] : files) writer.Add(path, *ContentDocument::FromYaml(text, path));
    return std::make_shared<const std::string>(writer.Bytes());
}

std::string DumpOf(const ContentDocument& document) {
    std::string out;
    Dump(document.Root(), out);
    // The reason of a failed document lies outside its node tree, so it is appended; without it
    // two different failures could dump alike.
    return out + (document.Failed() ? std::to_string(document.ErrorLine()) + " " + document.Error() : "");
}

// Opens the bytes as a pack and reads every document in it; what it says or its dumps.
std::string ReadAll(std::shared_ptr<const std::string> bytes) {
    ContentPack pack;
    std::string error;
    // A pack that does not open ends the reading, while a document that does not read is noted in
    // its place and the next is still tried. Both put "error: " into the result, which the damage
    // test looks for.
    if (!pack.Open(std::move(bytes), error)) return "error: " + error;
    std::string out;
    for (const std::string& path : pack.Paths()) {
        auto document = pack.Read(path, error);
        out += path + "\n" + (document ? DumpOf(*document) : "error: " + error) + "\n";
    }
    return out;
}

}  // namespace

TEST(ContentPackTest, DocumentsComeBackAsTheYamlReadsThem) {
    // The list is never closed, so this text fails to parse; the failure itself has to survive the
    // trip through the pack.
    const std::string broken = "a: [1, 2\nb: c\n";
    auto bytes = PackOf({{"scenes/S.yaml", kScene}, {"broken.yaml", broken}, {"empty.yaml", ""}});
    ContentPack pack;
    std::string error;
    ASSERT_TRUE(pack.Open(bytes, error)) << error;
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
             {"scenes/S.yaml", kScene}, {"broken.yaml", broken}, {"empty.yaml", ""}}) {
        auto read = pack.Read(path, error);
        ASSERT_TRUE(read) << error;
        // The expected side is parsed afresh under the same path, because the path is part of
        // every dumped line.
        EXPECT_EQ(DumpOf(*read), DumpOf(*ContentDocument::FromYaml(text, path))) << path;
    }
    auto scene = pack.Read("scenes/S.yaml", error);
    const ContentNode object = scene->Root()["objects"][0];
    EXPECT_EQ(object["name"].Scalar(), "quoted ${x}");
    // The mark covers what lies below a node: the object has it because of the "${x}" in its name,
    // while its 'pos' list, with two plain numbers, does not.
    EXPECT_TRUE(object.HasPlaceholder());
    EXPECT_FALSE(object["pos"].HasPlaceholder());
    EXPECT_EQ(object["pos"].Line(), 5);
    EXPECT_EQ(object["pos"].File(), "scenes/S.yaml");
    EXPECT_TRUE(object["empty"].IsNull());
    EXPECT_TRUE(object["nothing"].IsNull());
    EXPECT_FALSE(object["missing"]);
    EXPECT_EQ(object["repeated"].Scalar(), "1");  // the first of a repeated key, as yaml-cpp finds it
    // Seven and not six, because both 'repeated' entries are kept and counted even though a lookup
    // finds only the first.
    EXPECT_EQ(object.size(), 7u);
    EXPECT_EQ(object["text"].Scalar(), "two\nlines\n");
    float y = 0;
    EXPECT_TRUE(object["pos"][1].As(y));
    EXPECT_EQ(y, -2.5f);
    // Broken YAML is a document that says it failed; a path the pack does not hold gives no
    // document at all.
    EXPECT_TRUE(pack.Read("broken.yaml", error)->Failed());
    EXPECT_FALSE(pack.Read("missing.yaml", error));
}

// Scalars convert as yaml-cpp converts them, the short ways and the long ones.
TEST(ContentPackTest, ScalarsConvertAsYamlCppConvertsThem) {
    const std::string values[] = {"0", "7", "-12", "010", "0x1F", "+5", "1.5", "-0.25", "1e3", ".5", "5.", ".inf",
                                  "-.inf", "true", "false", "True", "FALSE", "yes", "off", "y", "n", "tRue", "",
                                  "12345678901", "99999999999999999999", "abc", "1 2", " 3", "3 "};
    for (const std::string& value : values) {
        // The single quotes keep " 3" and the empty value as they are; bare, the space would be
        // dropped and the empty one would be null. A value containing a single quote would break
        // this wrapping.
        auto document = ContentDocument::FromYaml("v: '" + value + "'", "v.yaml");
        const ContentNode node = document->Root()["v"];
        YAML::Node yaml(value);
        // The argument only names the type to convert to; its value is not used.
        auto same = [&](auto wanted) {
            using V = decltype(wanted);
            V ours{}, theirs{};
            const bool ok = node.As(ours);
            bool yamlOk = true;
            // yaml-cpp reports a failed conversion by throwing and As by returning false, so the
            // exception is turned into a flag before the two are compared.
            try {
                theirs = yaml.as<V>();
            } catch (const YAML::Exception&) {
                yamlOk = false;
            }
            EXPECT_EQ(ok, yamlOk) << "'" << value << "' as " << typeid(V).name();
            // Results count only when both conversions worked. The comparison is exact, which
            // suits infinities but would fail for a NaN, since that never equals itself.
            if (ok && yamlOk) {
                EXPECT_EQ(ours, theirs) << "'" << value << "' as " << typeid(V).name();
            }
        };
        same(int{});
        same(unsigned{});
        same(float{});
        same(bool{});
    }
}

// Whatever is cut off or changed in a pack, reading it gives an answer: the
// documents or a reason, never a crash or a read past the bytes (the sanitizers
// watch this test).
TEST(ContentPackTest, DamagedPacksAreReportedNotFollowed) {
    const std::string whole = *PackOf({{"scenes/S.yaml", kScene}, {"t.yaml", "a: { b: [c, ${d}] }\n"}});
    EXPECT_EQ(ReadAll(std::make_shared<std::string>("")), "error: not a content pack of this version");
    // Every proper prefix is tried, from no bytes to all but the last one, so the pack may not end
    // in bytes that nobody would miss.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const std::string read = ReadAll(std::make_shared<std::string>(whole.substr(0, size)));
        EXPECT_NE(read.find("error: "), std::string::npos) << "cut at " << size;
    }
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // These masks flip the lowest bit, the highest bit and all eight bits. None is zero, so
        // the byte really changes each time.
        for (unsigned char change : {0x01, 0x80, 0xff}) {
            std::string damaged = whole;
            damaged[at] = static_cast<char>(damaged[at] ^ change);
            // The result is ignored on purpose: a changed letter inside a text still makes a
            // readable pack, so an error cannot be demanded here.
            ReadAll(std::make_shared<std::string>(damaged));
        }
    }
    // Counts far past the bytes: refused before anything is made for them.
    std::string huge = whole;
    // The step of 7 is no multiple of four, so the overwritten places fall on all alignments. The
    // bound keeps four bytes available, so the copy never grows.
    for (std::size_t at = 12; at + 4 <= huge.size(); at += 7) {
        std::string copy = huge;
        // Read as a little-endian number these bytes are 2147483647, the largest signed 32-bit
        // value.
        copy.replace(at, 4, "\xff\xff\xff\x7f");
        ReadAll(std::make_shared<std::string>(copy));
    }
}

// A damaged pack in the program's data folder is reported, and the YAML files read.
TEST(ContentPackTest, DamagedPackFileFallsBackToTheYaml) {
    const auto folder = UniqueTestFolder("pack");
    // The unnamed stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(folder / "x.yaml") << "a: 1\n";
    std::ofstream(folder / "content.pack") << "TRPACK01\x05";
    const std::string savedFolder = ContentRoot::Folder();
    const bool wasSet = ContentRoot::FolderWasSet();
    ContentRoot::SetFolder(folder.string());
    ContentFiles::UsePack((folder / "content.pack").string());
    std::string error;
    std::shared_ptr<const ContentDocument> document;
    {
        LogCapture log;
        document = ContentFiles::Open("x.yaml", error);
        // Only one byte follows the eight letters at the start, too few for a four-byte number.
        // The position in the message is counted after those letters, hence byte 0.
        EXPECT_TRUE(log.Contains(LogLevel::Error, "content.pack: cut short in a number at byte 0; reading the YAML files of"))
            << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
    EXPECT_FALSE(ContentFiles::UsingPack());
    ASSERT_TRUE(document) << error;
    EXPECT_EQ(document->Root()["a"].Scalar(), "1");

    // A whole table with one damaged document: that file is read from its YAML.
    std::string bytes = *PackOf({{"x.yaml", "a: 2\n"}});
    // The sum is 34: eight letters, four bytes, an 18-byte table entry whose 6 is the length of
    // "x.yaml", and the document's first four bytes. Inside the document the length ends at byte
    // 8, the position the message names.
    bytes.replace(8 + 4 + (4 + 6 + 8) + 4, 4, "\xff\xff\xff\x7f");  // the document's error text length
    std::ofstream(folder / "content.pack", std::ios::binary | std::ios::trunc) << bytes;
    ContentFiles::UsePack((folder / "content.pack").string());
    {
        LogCapture log;
        document = ContentFiles::Open("x.yaml", error);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "'x.yaml': cut short in a text at byte 8; reading x.yaml from"));
    }
    // One bad document does not cost the whole pack, unlike the damaged table above, after which
    // no pack was in use.
    EXPECT_TRUE(ContentFiles::UsingPack());
    ASSERT_TRUE(document) << error;
    EXPECT_EQ(document->Root()["a"].Scalar(), "1");
    ContentFiles::UsePack("");
    ContentFiles::Forget();
    if (wasSet) ContentRoot::SetFolder(savedFolder);
    std::filesystem::remove_all(folder);
}

// A scene with faults in its template files reports the same files, lines and uses
// whether it is built from the YAML or from the pack of the same folder.
TEST(ContentPackTest, ProblemsKeepTheirFileAndLineThroughThePack) {
    const auto folder = UniqueTestFolder("pack-problems");
    std::filesystem::create_directories(folder / "scenes" / "templates");
    std::ofstream(folder / "scenes" / "P.yaml") << "scene: P\n"
                                                   "uses: [ scenes/templates/t.yaml, scenes/templates/broken.yaml ]\n"
                                                   "objects:\n"
                                                   "  - template: Box\n"
                                                   "    with: { colour: \"#zzzzzz\" }\n";
    std::ofstream(folder / "scenes" / "templates" / "t.yaml") << "templates:\n"
                                                                 "  Box:\n"
                                                                 "    params: { colour: white }\n"
                                                                 "    object:\n"
                                                                 "      name: Box\n"
                                                                 "      components:\n"
                                                                 "        - Image: { color: \"${colour}\" }\n"
                                                                 "        - NoSuchType\n";
    std::ofstream(folder / "scenes" / "templates" / "broken.yaml") << "templates:\n  A: [1, 2\n";
    ContentPackWriter writer;
    std::string error;
    // The pack is written to the folder only after this call, so it cannot become part of its own
    // content. The broken template must not make the call fail.
    ASSERT_TRUE(writer.AddFolder(folder.string(), error)) << error;
    std::ofstream(folder / "content.pack", std::ios::binary) << writer.Bytes();

    // Joins the text of all lines logged during one build, in order, so that two runs can be
    // compared as strings.
    auto problems = [] {
        LogCapture log;
        EXPECT_FALSE(SceneFile::Build("P"));
        std::string all;
        for (const LogLine& line : log.Lines()) all += line.text + "\n";
        return all;
    };
    const std::string savedFolder = ContentRoot::Folder();
    ContentRoot::SetFolder(folder.string());
    ContentFiles::UsePack("");
    const std::string fromYaml = problems();
    ContentFiles::UsePack((folder / "content.pack").string());
    const std::string fromPack = problems();
    ContentFiles::UsePack("");
    ContentFiles::Forget();
    ContentRoot::SetFolder(savedFolder);
    std::filesystem::remove_all(folder);

    // A parameter's value is reported where the instance wrote it; the template's own
    // text where the template file has it, with the use.
    EXPECT_NE(fromYaml.find("scenes/P.yaml:5: field 'color': '#zzzzzz' is not a colour\n"), std::string::npos)
        << fromYaml;
    EXPECT_NE(fromYaml.find("scenes/templates/t.yaml:8: unknown component type 'NoSuchType' (used by scenes/P.yaml:4)"),
              std::string::npos)
        << fromYaml;
    // Only the place is checked here, as the wording after it comes from the parser.
    EXPECT_NE(fromYaml.find("scenes/templates/broken.yaml:3: "), std::string::npos) << fromYaml;
    // The whole logs must match, so an extra line, a missing one or another order fails as well.
    EXPECT_EQ(fromYaml, fromPack);
}
