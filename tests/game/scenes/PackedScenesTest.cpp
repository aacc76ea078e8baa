// The content pack against the YAML it is made from: every scene of the content,
// built both ways, must come out the same object for object, field for field.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "TestFolder.h"
#include "platform/content/AssetCache.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/ContentPack.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/SceneFile.h"
#include "platform/content/TypeRegistry.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform;

const std::string kContentDir = std::string(TWOROOMS_TESTS_DIR) + "/../content";

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

std::string Vector(const Vec3& v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }

// The built tree: every object with its switch, transform and rect, every component
// with its switch and the value of each described field (references as the paths of
// what they found, events as their listeners).
void Dump(const SceneObject& object, std::string& out, int depth) {
    const std::string indent(depth * 2, ' ');
    out += indent + object.Name() + (object.ActiveSelf() ? "" : " (off)") + " pos " + Vector(object.localPosition) +
           " rot " + Vector(object.localEuler) + " scale " + Vector(object.localScale);
    if (object.hasRect)
        out += " rect " + Number(object.rectSize.x) + "x" + Number(object.rectSize.y) + " pivot " +
               Number(object.pivot.x) + "," + Number(object.pivot.y);
    out += "\n";
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = object.ComponentAt(i);
        out += indent + "  #" + component->TypeName() + (component->Enabled() ? "" : " (off)") + "\n";
        const TypeInfo* type = TypeRegistry::Instance().Find(component->TypeName());
        if (!type) continue;
        for (const FieldInfo& field : type->fields)
            if (field.show) out += indent + "    " + field.name + ": " + field.show(type->cast(component)) + "\n";
    }
    for (const SceneObject* child : object.Children()) Dump(*child, out, depth + 1);
}

// Each scene's dump with the problems its build logged, by scene name.
std::map<std::string, std::string> BuildEveryScene() {
    AssetCache::Clear();
    std::map<std::string, std::string> dumps;
    for (const auto& entry : fs::directory_iterator(fs::path(kContentDir) / "scenes")) {
        if (entry.path().extension() != ".yaml") continue;
        const std::string name = entry.path().stem().string();
        LogCapture log;
        std::unique_ptr<Scene> scene = SceneFile::Build(name);
        std::string out;
        for (const LogLine& line : log.Lines()) out += "log: " + line.text + "\n";
        if (!scene) out += "not built\n";
        if (scene)
            for (const SceneObject* root : scene->Roots()) Dump(*root, out, 0);
        dumps[name] = out;
    }
    return dumps;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
}

// The first line where two dumps part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t from = line == std::string::npos ? 0 : line + 1;
    return "yaml: " + a.substr(from, a.find('\n', at) - from) + "\npack: " + b.substr(from, b.find('\n', at) - from);
}

}  // namespace

TEST(PackedScenesTest, EveryScenePackedBuildsAsItsYaml) {
    const fs::path folder = UniqueTestFolder("packed-scenes");
    const std::string packFile = (folder / "content.pack").string();
    ContentPackWriter writer;
    std::string error;
    ASSERT_TRUE(writer.AddFolder(kContentDir, error)) << error;
    std::ofstream(packFile, std::ios::binary) << writer.Bytes();

    ContentRoot::SetFolder(kContentDir);
    ContentFiles::UsePack("");
    ASSERT_FALSE(ContentFiles::UsingPack());
    const std::map<std::string, std::string> fromYaml = BuildEveryScene();
    ContentFiles::UsePack(packFile);
    ASSERT_TRUE(ContentFiles::UsingPack());
    const std::map<std::string, std::string> fromPack = BuildEveryScene();
    ContentFiles::UsePack("");
    ContentFiles::Forget();
    AssetCache::Clear();

    ASSERT_GE(fromYaml.size(), 10u);
    ASSERT_EQ(fromYaml.size(), fromPack.size());
    for (const auto& [name, dump] : fromYaml) {
        EXPECT_EQ(dump.find("not built"), std::string::npos) << name << "\n" << dump.substr(0, 2000);
        EXPECT_GT(dump.size(), 200u) << name;
        const std::string& packed = fromPack.at(name);
        EXPECT_TRUE(dump == packed) << name << " differs:\n" << FirstDifference(dump, packed);
    }
    fs::remove_all(folder);
}

// The pack the program reads (the build tree's generated folder) is the one the
// content makes now: it is made again whenever a YAML file changes.
TEST(PackedScenesTest, TheProgramsPackIsCurrent) {
    const fs::path programs = fs::path(ContentRoot::GeneratedFolder()) / "content.pack";
    ASSERT_TRUE(fs::is_regular_file(programs)) << programs;
    ContentPackWriter writer;
    std::string error;
    ASSERT_TRUE(writer.AddFolder(kContentDir, error)) << error;
    EXPECT_TRUE(ReadBytes(programs) == writer.Bytes()) << programs << " is not the pack of " << kContentDir;
}
