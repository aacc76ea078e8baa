/*
 * Checks how scene text becomes a tree of objects with components, and how faults in it are
 * reported. The tests hand YAML text to a helper that registers a probe component and calls the
 * loader, then look either at the built scene or at the problems gathered in the load context. A
 * load with problems gives no scene, so the context is the place to learn why. Covered are field
 * values, references, event listeners, templates for one object or a list of them, copies made at
 * run time, and nodes of an unexpected kind.
 */
#include <gtest/gtest.h>

#include "platform/content/SceneFile.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace Platform;

namespace {

// A component with one field of every kind the loader reads, to check the readers.
struct Probe : Component {
    // The names given here are the ones scene text uses as field keys and in 'call'. The counter
    // 'pokes' is left out, so a scene cannot set it and it changes only through the two methods.
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("flag", &Probe::flag)
            .Field("count", &Probe::count)
            .Field("label", &Probe::label)
            .Field("target", &Probe::target)
            .Field("image", &Probe::image)
            .Field("images", &Probe::images)
            .Field("onPoke", &Probe::onPoke)
            .Method("Poke", &Probe::Poke)
            .Method("Add", &Probe::Add);
    }
    void Poke() { ++pokes; }
    // Takes its number from the listener's 'arg', which shows that the argument reaches the call.
    void Add(int n) { pokes += n; }
    bool flag = false;
    int count = 0;
    std::string label;
    // Pointers into the scene's own tree, filled from path references; the probe does not own
    // them, and they are valid only while the scene lives.
    SceneObject* target = nullptr;
    Image* image = nullptr;
    std::vector<Image*> images;
    Event onPoke;
    // Sums up the calls: one for each Poke, n for each Add.
    int pokes = 0;
};

// Builds a scene from text, with the test's own component registered.
std::unique_ptr<Scene> Load(const std::string& text, LoadContext& context) {
    // The registry is shared by all tests of the process, so the type is registered by whichever
    // test comes first and found by the others.
    if (!TypeRegistry::Instance().Find("TestProbe")) RegisterComponent<Probe>(TypeRegistry::Instance(), "TestProbe");
    return SceneFile::BuildFromText(text, context);
}

// One problem per line, so a test can search the whole text and print it when an expectation
// fails.
std::string Problems(const LoadContext& context) {
    std::string all;
    for (auto& p : context.Problems()) all += p.Text() + "\n";
    return all;
}

}  // namespace

TEST(SceneFileTest, BuildsTreeFieldsAndReferences) {
    // The name given to the context stands in for a file name and comes back at the start of
    // problem texts.
    LoadContext context("test.yaml");
    auto scene = Load(R"(
scene: S
objects:
  - name: Root
    components:
      - TestProbe:
          flag: true
          count: 3
          label: "鍵"
          target: Panel/Picture
          image: Panel/Picture#Image
          images: [ Panel/Picture, /Root/Panel/Other#Image ]
          onPoke: [ { target: ".#TestProbe", call: Add, arg: 5 }, { target: "/Root#TestProbe", call: Poke } ]
    children:
      - name: Panel
        active: false
        rect: { pos: [10, 20], size: [300, 200], pivot: [0, 1] }
        children:
          - name: Picture
            components: [ { Image: { picture: pictures/a.svg, color: "#ff000080" } } ]
          - name: Other
            components: [ Image ]
)", context);
    ASSERT_TRUE(scene) << Problems(context);
    SceneObject* root = scene->FindPath("Root");
    auto* probe = root->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->count, 3);
    EXPECT_EQ(probe->label, "鍵");
    SceneObject* picture = scene->FindPath("Root/Panel/Picture");
    // "Panel/Picture" has no leading slash and is resolved from Root, the object that carries the
    // probe. A path with a leading slash, such as "/Root/Panel/Other#Image", starts at the top of
    // the scene.
    EXPECT_EQ(probe->target, picture);
    EXPECT_EQ(probe->image, picture->GetComponent<Image>());
    // The first entry names no component type and the second says "#Image"; both must end up as
    // Image pointers, the first by the type of the field alone.
    ASSERT_EQ(probe->images.size(), 2u);
    EXPECT_EQ(probe->images[1], scene->FindPath("Root/Panel/Other")->GetComponent<Image>());
    EXPECT_EQ(picture->GetComponent<Image>()->picture, "pictures/a.svg");
    // The last two digits of "#ff000080" are the alpha: hexadecimal 80 is 128, and 128 / 255 is
    // about 0.502.
    EXPECT_NEAR(picture->GetComponent<Image>()->color.a, 128 / 255.0f, 1e-4);
    SceneObject* panel = scene->FindPath("Root/Panel");
    // Panel is switched off in the text, yet paths and references still find it and the picture
    // below it.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->rectSize, (Vec2{300, 200}));
    EXPECT_EQ(panel->pivot, (Vec2{0, 1}));
    // The scene was not activated, so the listeners must already be bound when the load returns.
    probe->onPoke.Invoke();
    // Add with its argument 5 and Poke with its one make 6, so both listeners ran exactly once.
    EXPECT_EQ(probe->pokes, 6);
}

TEST(SceneFileTest, RefusesBadContentWithFileLineAndName) {
    struct Case {
        const char* name;
        const char* objects;
        const char* expected;
    };
    // Some expected texts leave out file and line, because only a part of the report has to match.
    const Case kCases[] = {
        {"unknown type", "  - name: A\n    components: [ NoSuchThing ]\n", "test.yaml:4: unknown component type 'NoSuchThing'"},
        {"unknown field", "  - name: A\n    components:\n      - TestProbe: { colour: 1 }\n", "test.yaml:5: unknown field 'colour' (component TestProbe)"},
        {"dangling reference", "  - name: A\n    components:\n      - TestProbe: { target: Nowhere }\n", "test.yaml:5: field 'target': no object 'Nowhere'"},
        {"wrong value type", "  - name: A\n    components:\n      - TestProbe: { count: many }\n", "test.yaml:5: field 'count' wants a whole number"},
        {"reference without fitting component", "  - name: A\n    components:\n      - TestProbe: { image: . }\n", "reference '.': object 'A' has no fitting component"},
        {"unknown method", "  - name: A\n    components:\n      - TestProbe: { onPoke: [ { target: '.#TestProbe', call: Explode } ] }\n", "type 'TestProbe' has no method 'Explode'"},
        {"unknown object key", "  - name: A\n    colour: red\n", "test.yaml:4: object 'A': unknown key 'colour'"},
        {"abstract type", "  - name: A\n    components: [ BaseAudio ]\n", "'BaseAudio' is abstract"},
    };
    for (const Case& c : kCases) {
        // A fresh context for each case keeps the problems of one from satisfying the next.
        LoadContext context("test.yaml");
        auto scene = Load(std::string("scene: S\nobjects:\n") + c.objects, context);
        EXPECT_FALSE(scene) << c.name;
        EXPECT_NE(Problems(context).find(c.expected), std::string::npos) << c.name << ": " << Problems(context);
    }
}

TEST(SceneFileTest, TemplatesTakeParametersAndInstancesOverride) {
    LoadContext context("test.yaml");
    auto scene = Load(R"(
scene: S
templates:
  Key:
    params: { symbol: A, x: 0 }
    object:
      name: "Key${symbol}"
      rect: { pos: ["${x}", 0], size: [100, 100] }
      components:
        - Text: { text: "${symbol}" }
objects:
  - name: Pad
    children:
      - { template: Key, with: { symbol: B, x: 120 } }
      - { template: Key, name: Plain }
)", context);
    ASSERT_TRUE(scene) << Problems(context);
    SceneObject* b = scene->FindPath("Pad/KeyB");
    ASSERT_TRUE(b);
    // The parameter x goes into the quoted "${x}" as text and must still be read as the number
    // 120.
    EXPECT_EQ(b->localPosition.x, 120);
    EXPECT_EQ(b->GetComponent<Text>()->text, "B");
    // The instance gives its own name, which replaces the "KeyA" the template would have made,
    // while the symbol keeps its default A.
    SceneObject* plain = scene->FindPath("Pad/Plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->GetComponent<Text>()->text, "A");
}

TEST(SceneFileTest, ListTemplatesSpliceTheirObjectsWhereTheyAreUsed) {
    LoadContext context("test.yaml");
    auto scene = Load(R"(
scene: S
templates:
  Key:
    params: { symbol: A }
    object: { name: "Key${symbol}" }
  Row:
    params: { first: A, last: C }
    objects:
      - { template: Key, with: { symbol: "${first}" } }
      - { template: Middle }
      - { template: Key, with: { symbol: "${last}" } }
  Middle:
    objects: [ { name: Mid1 }, { name: Mid2 } ]
  Nothing:
    objects: []
objects:
  - template: Nothing
  - name: Pad
    children:
      - { name: Before }
      - { template: Row, with: { first: X } }
      - { template: Nothing }
      - { name: After }
)", context);
    ASSERT_TRUE(scene) << Problems(context);
    std::vector<std::string> names;
    for (SceneObject* child : scene->FindPath("Pad")->Children()) names.push_back(child->Name());
    // Row is spliced between its neighbours: 'first' is overridden to X, Middle adds two objects
    // although it is defined after Row, and 'last' keeps its default C. Nothing adds no object and
    // leaves no gap before After.
    EXPECT_EQ(names, (std::vector<std::string>{"Before", "KeyX", "Mid1", "Mid2", "KeyC", "After"}));
}

TEST(SceneFileTest, ListTemplatesAreRefusedWhereOneObjectIsWanted) {
    LoadContext context("test.yaml");
    auto scene = Load(R"(
scene: S
templates:
  Two:
    objects: [ { name: A }, { name: B } ]
  Neither:
    params: {}
objects:
  - name: Holder
    children:
      - { template: Two, name: Renamed }
  - { template: Two, with: { colour: red } }
)", context);
    EXPECT_FALSE(scene);
    // All three faults are expected from a single load, so the loader has to go on after the
    // first. 'Neither' is reported although no object uses it.
    const std::string problems = Problems(context);
    EXPECT_NE(problems.find("'Neither' wants an object or a list of objects"), std::string::npos) << problems;
    EXPECT_NE(problems.find("'Two' is a list: 'name' cannot be set on it"), std::string::npos) << problems;
    EXPECT_NE(problems.find("'Two' has no parameter 'colour'"), std::string::npos) << problems;
}

TEST(SceneFileTest, InstantiatedCopyBindsReferencesInsideTheCopy) {
    LoadContext context("test.yaml");
    auto scene = Load(R"(
scene: S
objects:
  - name: List
    children:
      - name: Unit
        active: false
        components: [ { TestProbe: { image: Icon#Image, target: /List } } ]
        children:
          - name: Icon
            components: [ Image ]
)", context);
    ASSERT_TRUE(scene) << Problems(context);
    // The copy is made in a scene that is already running, as a program would do it.
    scene->Activate();
    SceneObject* list = scene->FindPath("List");
    // Looked up before the copy is made, while List has only this one child.
    SceneObject* original = scene->FindPath("List/Unit");
    SceneObject* copy = SceneFile::Instantiate(*original, list);
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->ActiveSelf()) << "the copy keeps the original's active switch";
    auto* probe = copy->GetComponent<Probe>();
    // "Icon#Image" is relative, so it is resolved again from the copy and finds the copy's own
    // icon. Sharing the original's icon would let a change through one unit show on the other.
    EXPECT_EQ(probe->image, copy->FindChild("Icon")->GetComponent<Image>());
    EXPECT_NE(probe->image, original->FindChild("Icon")->GetComponent<Image>());
    // "/List" starts at the top of the scene, so the copy and the original point at the same
    // object.
    EXPECT_EQ(probe->target, list);
}

// Nodes of the wrong kind where a name, a path or a map belongs: each is a problem at
// its file and line, never an exception out of the loader.
TEST(SceneFileTest, NodesOfTheWrongKindAreProblemsAtTheirLine) {
    // Two cases expect no more than the start of a problem text: the last one leaves the message
    // open, and the one with a text for 'params' leaves the line open too.
    const struct { const char* name; const char* text; const char* expected; } kCases[] = {
        {"scene name a list", "scene: [ TitleScene ]\n", "test.yaml:1: a scene file starts with 'scene: <name>'"},
        {"scene name a map", "scene: { a: b }\n", "test.yaml:1: a scene file starts with 'scene: <name>'"},
        {"uses item a list", "scene: S\nuses: [ [ a.yaml ] ]\n", "test.yaml:2: uses: a template file is a content path"},
        {"object name a list", "scene: S\nobjects:\n  - name: [ A ]\n", "test.yaml:3: an object's name is a text"},
        {"template name a map", "scene: S\nobjects:\n  - template: { a: b }\n", "test.yaml:3: template: wants a template name"},
        {"template params a text", "scene: S\ntemplates:\n  T:\n    params: text\n    object: { name: A }\nobjects:\n"
                                   "  - template: T\n    with: { a: 1 }\n", "test.yaml:"},
        {"listener target a list", "scene: S\nobjects:\n  - name: A\n    components:\n"
                                   "      - TestProbe: { onPoke: [ { target: [ x ], call: Poke } ] }\n",
         "test.yaml:5: field 'onPoke' wants a listener target path#Type"},
        {"field name a list", "scene: S\nobjects:\n  - name: A\n    components:\n      - Text: { ? [ a ] : b }\n",
         "test.yaml:5:"},
    };
    for (const auto& c : kCases) {
        LoadContext context("test.yaml");
        // Load has to return for the case to pass; an exception from the loader would fail the
        // whole test.
        EXPECT_FALSE(Load(c.text, context)) << c.name;
        EXPECT_NE(Problems(context).find(c.expected), std::string::npos) << c.name << ": " << Problems(context);
    }
    LoadContext marked("test.yaml");
    // The three leading bytes are the UTF-8 byte order mark, which must not become part of the
    // first key. The 's' after the last escape ends it; a letter from a to f there would be taken
    // as another hex digit.
    EXPECT_TRUE(Load("\xEF\xBB\xBFscene: S\nobjects:\n  - name: A\n", marked)) << Problems(marked);
}
