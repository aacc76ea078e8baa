#include "platform/content/SceneFile.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/content/ContentRoot.h"
#include "platform/content/TypeBuilder.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

struct Template {
    YAML::Node params;   // map of parameter defaults
    YAML::Node object;   // one object...
    YAML::Node objects;  // ...or a list of sibling objects, spliced where it is used
};
using Templates = std::map<std::string, Template>;

// What Instantiate needs to build an object again.
struct Blueprint {
    YAML::Node node;  // the object's expanded node
    std::string file;
};

const std::set<std::string> kObjectKeys{"name", "active", "pos", "rot", "scale", "rect",
                                        "components", "children", "template", "with"};

std::string ReadText(const std::string& path, bool& ok) {
    std::string text;
    ok = TextFile::Read(path, text).ok;
    return text;
}

// The text of a node that must be a scalar; false, with the problem reported at the
// node's line, for a list or a map.
bool ScalarText(const YAML::Node& node, std::string& text, LoadContext& context, const std::string& wanted) {
    if (node.IsScalar()) {
        text = node.Scalar();
        return true;
    }
    context.Error(LineOf(node), wanted);
    return false;
}

// ---- templates ----

std::string SubstituteText(const std::string& text, const YAML::Node& values) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find("${", i);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        out += text.substr(i, open - i);
        std::string key = text.substr(open + 2, close - open - 2);
        const YAML::Node value = values[key];
        out += value && value.IsScalar() ? value.Scalar() : text.substr(open, close - open + 1);
        i = close + 1;
    }
    out += text.substr(i);
    return out;
}

// yaml-cpp gives every parsed document and every new node a memory (the set of its
// nodes) and, whenever a node is assigned into one of another memory, inserts the
// whole of that memory into the receiving one. The new nodes of one build are put
// into one memory, the arena's, as they are made, so that assigning the scene's own
// nodes and the expanded templates' into each other merges each memory once instead
// of once per template instance (with every merge bigger than the last).
YAML::Node Adopted(YAML::Node node, YAML::Node& arena) {
    arena.push_back(node);
    return node;
}

YAML::Node Substitute(const YAML::Node& node, const YAML::Node& values, YAML::Node& arena) {
    if (node.IsScalar()) {
        const std::string& s = node.Scalar();
        if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' && s.find('}') == s.size() - 1) {
            const YAML::Node value = values[s.substr(2, s.size() - 3)];
            if (value) return YAML::Clone(value);
        }
        if (s.find("${") == std::string::npos) return YAML::Clone(node);
        return YAML::Node(SubstituteText(s, values));
    }
    if (node.IsSequence()) {
        YAML::Node out = Adopted(YAML::Node(YAML::NodeType::Sequence), arena);
        for (size_t i = 0; i < node.size(); ++i) out.push_back(Substitute(node[i], values, arena));
        return out;
    }
    if (node.IsMap()) {
        YAML::Node out = Adopted(YAML::Node(YAML::NodeType::Map), arena);
        // Assigning by key searches the keys so far, turning each into a string; the
        // keys are appended instead when no key repeats (the case of every map but a
        // broken one, whose later value then takes the earlier key's place as before).
        std::vector<const std::string*> keys;
        bool repeats = false;
        for (auto it = node.begin(); it != node.end() && !repeats; ++it) {
            const std::string& key = it->first.Scalar();
            for (const std::string* seen : keys) repeats = repeats || *seen == key;
            keys.push_back(&key);
        }
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (repeats) out[it->first.Scalar()] = Substitute(it->second, values, arena);
            else out.force_insert(it->first.Scalar(), Substitute(it->second, values, arena));
        }
        return out;
    }
    return YAML::Clone(node);
}

void ReadTemplates(const YAML::Node& node, Templates& templates, LoadContext& context) {
    if (!node) return;
    if (!node.IsMap()) {
        context.Error(LineOf(node), "templates: wants a map of template names");
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const YAML::Node body = it->second;
        const bool one = body.IsMap() && body["object"];
        const bool list = body.IsMap() && body["objects"] && body["objects"].IsSequence();
        if (one == list) {
            context.Error(LineOf(it->first), "template '" + it->first.Scalar() + "' wants an object or a list of objects");
            continue;
        }
        if (templates.count(it->first.Scalar()))
            context.Error(LineOf(it->first), "template '" + it->first.Scalar() + "' is defined twice");
        templates.insert_or_assign(it->first.Scalar(),
                                   Template{body["params"] ? body["params"] : YAML::Node(YAML::NodeType::Map),
                                            one ? body["object"] : YAML::Node(), list ? body["objects"] : YAML::Node()});
    }
}

// Parsed template files by full path, shared by the scenes that use them. The text
// is read each time and the parse reused only for the same text. Nothing changes
// the parsed nodes: templates are read and copied from, never assigned into.
struct ParsedFile {
    std::string text;
    YAML::Node root;
};

YAML::Node ParseTemplateFile(const std::string& fullPath, const std::string& text) {
    static std::mutex mutex;
    static std::map<std::string, ParsedFile> parsed;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = parsed.find(fullPath);
        if (it != parsed.end() && it->second.text == text) return it->second.root;
    }
    YAML::Node root = YAML::Load(text);  // throws on a broken file, which is then not kept
    std::lock_guard<std::mutex> lock(mutex);
    parsed[fullPath] = {text, root};
    return root;
}

void ReadTemplateFiles(const YAML::Node& uses, Templates& templates, LoadContext& context) {
    if (!uses) return;
    if (!uses.IsSequence()) {
        context.Error(LineOf(uses), "uses: wants a list of template files");
        return;
    }
    for (size_t i = 0; i < uses.size(); ++i) {
        std::string path;
        if (!ScalarText(uses[i], path, context, "uses: a template file is a content path")) continue;
        bool ok = false;
        const std::string fullPath = ContentRoot::Resolve(path);
        std::string text = ReadText(fullPath, ok);
        if (!ok) {
            context.Error(LineOf(uses[i]), "template file '" + path + "' not found");
            continue;
        }
        LoadContext fileContext(path);
        try {
            const YAML::Node root = ParseTemplateFile(fullPath, text);  // const: reading adds nothing to it
            ReadTemplates(root["templates"], templates, fileContext);
        } catch (const YAML::Exception& e) {
            fileContext.Error(e.mark.line + 1, e.msg);
        }
        context.Merge(fileContext);
    }
}

// The object node with its template (if any) expanded; the instance's own keys
// other than template/with override the template's.
// The template a node instantiates; null (with the error) when it names none.
const Template* FindTemplate(const YAML::Node& node, const Templates& templates, LoadContext& context, int depth) {
    std::string name;
    if (!ScalarText(node["template"], name, context, "template: wants a template name")) return nullptr;
    auto it = templates.find(name);
    if (it == templates.end()) {
        context.Error(LineOf(node), "unknown template '" + name + "'");
        return nullptr;
    }
    if (depth > 16) {
        context.Error(LineOf(node), "template '" + name + "' instantiates itself");
        return nullptr;
    }
    return &it->second;
}

// The template's parameter defaults with the instance's `with` values over them.
YAML::Node ParameterValues(const YAML::Node& node, const Template& found, LoadContext& context, YAML::Node& arena) {
    YAML::Node values = Adopted(YAML::Clone(found.params), arena);
    if (const YAML::Node with = node["with"]) {
        for (auto w = with.begin(); w != with.end(); ++w) {
            std::string key = w->first.Scalar();
            if (!found.params[key])
                context.Error(LineOf(w->first), "template '" + node["template"].Scalar() + "' has no parameter '" + key + "'");
            values[key] = w->second;
        }
    }
    return values;
}

bool IsListTemplate(const YAML::Node& node, const Templates& templates) {
    if (!node.IsMap() || !node["template"] || !node["template"].IsScalar()) return false;
    auto it = templates.find(node["template"].Scalar());
    return it != templates.end() && it->second.objects.IsSequence();
}

YAML::Node Expand(const YAML::Node& node, const Templates& templates, LoadContext& context, YAML::Node& arena,
                  int depth = 0) {
    if (!node.IsMap() || !node["template"]) return node;
    const Template* found = FindTemplate(node, templates, context, depth);
    if (!found) return YAML::Node();
    if (found->objects.IsSequence()) {
        context.Error(LineOf(node), "template '" + node["template"].Scalar() +
                                        "' is a list of objects: use it as an item of a children or objects list");
        return YAML::Node();
    }
    YAML::Node expanded = Substitute(found->object, ParameterValues(node, *found, context, arena), arena);
    expanded = Expand(expanded, templates, context, arena, depth + 1);
    if (!expanded.IsMap()) return YAML::Node();
    for (auto k = node.begin(); k != node.end(); ++k) {
        std::string key = k->first.Scalar();
        if (key != "template" && key != "with") expanded[key] = k->second;
    }
    return expanded;
}

// The items of a children or objects list with every list template spliced in
// (and list templates inside those, in turn); other items are left as they are.
void SpliceInto(const YAML::Node& item, const Templates& templates, LoadContext& context, YAML::Node& arena,
                std::vector<YAML::Node>& out, int depth = 0) {
    if (!IsListTemplate(item, templates)) {
        out.push_back(item);
        return;
    }
    const Template* found = FindTemplate(item, templates, context, depth);
    if (!found) return;
    for (auto k = item.begin(); k != item.end(); ++k) {
        std::string key = k->first.Scalar();
        if (key != "template" && key != "with")
            context.Error(LineOf(k->first), "template '" + item["template"].Scalar() + "' is a list: '" + key +
                                                "' cannot be set on it");
    }
    const YAML::Node list = Substitute(found->objects, ParameterValues(item, *found, context, arena), arena);
    for (size_t i = 0; i < list.size(); ++i) SpliceInto(list[i], templates, context, arena, out, depth + 1);
}

std::vector<YAML::Node> SplicedItems(const YAML::Node& list, const Templates& templates, LoadContext& context,
                                     YAML::Node& arena) {
    std::vector<YAML::Node> out;
    for (size_t i = 0; i < list.size(); ++i) SpliceInto(list[i], templates, context, arena, out);
    return out;
}

// ---- objects ----

class TreeBuilder {
public:
    TreeBuilder(LoadContext& context, const Templates& templates) : context_(context), templates_(templates) {}

    std::vector<YAML::Node> Spliced(const YAML::Node& list) { return SplicedItems(list, templates_, context_, arena_); }

    std::unique_ptr<SceneObject> BuildObject(const YAML::Node& raw) {
        YAML::Node node = Expand(raw, templates_, context_, arena_);
        if (!node.IsMap()) {
            if (node.IsDefined() && !node.IsNull()) context_.Error(LineOf(raw), "an object is a map with a name");
            return nullptr;
        }
        std::string name = "Object";
        if (node["name"]) ScalarText(node["name"], name, context_, "an object's name is a text");
        auto object = std::make_unique<SceneObject>(name);
        object->blueprint = std::make_shared<Blueprint>(Blueprint{node, context_.File()});
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!kObjectKeys.count(it->first.Scalar()))
                context_.Error(LineOf(it->first), "object '" + object->Name() + "': unknown key '" + it->first.Scalar() + "'");
        ReadTransform(node, *object);
        if (const YAML::Node active = node["active"]) {
            bool on = true;
            context_.currentField = "active";
            FieldCodec<bool>::Read(active, on, context_);
            object->SetActive(on);
        }
        if (const YAML::Node components = node["components"]) ReadComponents(components, *object);
        if (const YAML::Node children = node["children"]) {
            if (!children.IsSequence()) {
                context_.Error(LineOf(children), "object '" + object->Name() + "': children wants a list");
            } else {
                for (const YAML::Node& item : Spliced(children))
                    if (auto child = BuildObject(item)) object->AddChild(std::move(child));
            }
        }
        return object;
    }

private:
    void ReadTransform(const YAML::Node& node, SceneObject& object) {
        context_.currentObject = &object;
        if (const YAML::Node pos = node["pos"]) Read("pos", pos, object.localPosition);
        if (const YAML::Node rot = node["rot"]) {
            if (rot.IsScalar()) {
                Read("rot", rot, object.localEuler.z);
            } else {
                Read("rot", rot, object.localEuler);
            }
        }
        if (const YAML::Node scale = node["scale"]) {
            if (scale.IsScalar()) {
                float s = 1;
                Read("scale", scale, s);
                object.localScale = {s, s, s};
            } else {
                object.localScale = {1, 1, 1};
                Read("scale", scale, object.localScale);
                if (scale.size() == 2) object.localScale.z = 1;
            }
        }
        if (const YAML::Node rect = node["rect"]) {
            object.hasRect = true;
            if (!rect.IsMap()) {
                context_.Error(LineOf(rect), "rect wants { pos, size, pivot }");
                return;
            }
            for (auto it = rect.begin(); it != rect.end(); ++it) {
                std::string key = it->first.Scalar();
                if (key == "pos") {
                    Read("rect.pos", it->second, object.localPosition);
                } else if (key == "size") {
                    Read("rect.size", it->second, object.rectSize);
                } else if (key == "pivot") {
                    Read("rect.pivot", it->second, object.pivot);
                } else {
                    context_.Error(LineOf(it->first), "rect: unknown key '" + key + "'");
                }
            }
        }
    }

    template <class V> void Read(const char* field, const YAML::Node& node, V& value) {
        context_.currentField = field;
        FieldCodec<V>::Read(node, value, context_);
    }

    void ReadComponents(const YAML::Node& list, SceneObject& object) {
        if (!list.IsSequence()) {
            context_.Error(LineOf(list), "object '" + object.Name() + "': components wants a list");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const YAML::Node entry = list[i];
            std::string typeName;
            YAML::Node fields;
            if (entry.IsScalar()) {
                typeName = entry.Scalar();
            } else if (entry.IsMap() && entry.size() == 1) {
                typeName = entry.begin()->first.Scalar();
                fields = entry.begin()->second;
            } else {
                context_.Error(LineOf(entry), "object '" + object.Name() + "': a component is 'Type' or 'Type: { fields }'");
                continue;
            }
            AddComponent(object, typeName, fields, LineOf(entry));
        }
    }

    void AddComponent(SceneObject& object, const std::string& typeName, const YAML::Node& fields, int line) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || !type->isComponent) {
            context_.Error(line, "object '" + object.Name() + "': unknown component type '" + typeName + "'");
            return;
        }
        if (!type->create) {
            context_.Error(line, "object '" + object.Name() + "': '" + typeName + "' is abstract and cannot be placed");
            return;
        }
        Component* component = object.AddComponent(type->create(), typeName);
        void* target = type->cast(component);
        context_.currentObject = &object;
        context_.currentField.clear();
        if (!fields || fields.IsNull()) return;
        if (!fields.IsMap()) {
            context_.Error(LineOf(fields), "component '" + typeName + "' wants a map of fields");
            return;
        }
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            std::string key = it->first.Scalar();
            if (key == "enabled") {
                bool enabled = true;
                Read("enabled", it->second, enabled);
                component->SetEnabled(enabled);
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                context_.Error(LineOf(it->first), "component '" + typeName + "' on '" + object.Name() +
                                                      "': unknown field '" + key + "'");
                continue;
            }
            context_.currentField = key;
            field->read(target, it->second, context_);
        }
    }

    LoadContext& context_;
    const Templates& templates_;
    YAML::Node arena_{YAML::NodeType::Sequence};  // see Adopted
};

void BindReferences(LoadContext& context, const Scene* scene) {
    for (auto& reference : context.TakeReferences()) {
        SceneObject* found = SceneFile::ResolvePath(reference.from, scene, reference.path);
        if (!found) {
            context.Error(reference.line, "field '" + reference.field + "': no object '" + reference.path + "'" +
                                              (reference.from ? " from '" + reference.from->Path() + "'" : ""));
            continue;
        }
        reference.bind(found, "", context, reference.line);
    }
    auto after = std::move(context.afterBind);
    for (auto& step : after) step(context);
}

void LogProblems(const LoadContext& context) {
    for (const ContentProblem& problem : context.Problems()) Log::Error(problem.Text());
}

}  // namespace

std::string ContentProblem::Text() const {
    return file + ":" + (line > 0 ? std::to_string(line) + ":" : std::string{}) + " " + message;
}

SceneObject* SceneFile::ResolvePath(SceneObject* from, const Scene* scene, const std::string& path) {
    if (path.empty()) return nullptr;
    if (path[0] == '/') return scene ? scene->FindPath(path.substr(1)) : nullptr;
    if (path == "." || path == ".." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0)
        return from ? from->FindPath(path) : nullptr;
    for (SceneObject* o = from; o; o = o->Parent())
        if (SceneObject* found = o->FindPath(path); found && found != o) return found;
    if (scene) return scene->FindPath(path);
    return nullptr;
}

std::unique_ptr<Scene> SceneFile::BuildFromText(const std::string& text, LoadContext& context) {
    YAML::Node root;
    try {
        root = YAML::Load(text);
    } catch (const YAML::Exception& e) {
        context.Error(e.mark.line + 1, e.msg);
        return nullptr;
    }
    if (!root.IsMap() || !root["scene"] || !root["scene"].IsScalar()) {
        context.Error(1, "a scene file starts with 'scene: <name>'");
        return nullptr;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        std::string key = it->first.Scalar();
        if (key != "scene" && key != "objects" && key != "templates" && key != "uses")
            context.Error(LineOf(it->first), "unknown key '" + key + "'");
    }
    auto scene = std::make_unique<Scene>(root["scene"].Scalar());
    Templates templates;
    TreeBuilder builder(context, templates);
    // A node of the wrong kind where the reading code does not look first (a list
    // subscripted like a map, a map converted to a text) ends the build with its line.
    try {
        ReadTemplateFiles(root["uses"], templates, context);
        ReadTemplates(root["templates"], templates, context);
        if (const YAML::Node objects = root["objects"]) {
            for (const YAML::Node& item : builder.Spliced(objects))
                if (auto object = builder.BuildObject(item)) scene->AddRoot(std::move(object));
        }
    } catch (const YAML::Exception& e) {
        context.Error(e.mark.line + 1, e.msg);
    }
    BindReferences(context, scene.get());
    if (context.HasErrors()) return nullptr;
    return scene;
}

std::unique_ptr<Scene> SceneFile::BuildFromFile(const std::string& path, LoadContext& context) {
    bool ok = false;
    std::string text = ReadText(path, ok);
    if (!ok) {
        context.Error(0, "scene file not found");
        return nullptr;
    }
    return BuildFromText(text, context);
}

std::unique_ptr<Scene> SceneFile::Build(const std::string& sceneName) {
    std::string contentPath = "scenes/" + sceneName + ".yaml";
    LoadContext context(contentPath);
    auto scene = BuildFromFile(ContentRoot::Resolve(contentPath), context);
    LogProblems(context);
    if (scene && scene->Name() != sceneName) {
        Log::Error(contentPath + ": the file names scene '" + scene->Name() + "'");
        return nullptr;
    }
    return scene;
}

namespace {
void CollectValues(const YAML::Node& node, const std::string& key, std::vector<SceneFile::ComponentValue>& out) {
    if (node.IsScalar()) {
        out.push_back({key, node.Scalar()});
    } else if (node.IsSequence()) {
        for (size_t i = 0; i < node.size(); ++i) CollectValues(node[i], key, out);
    } else if (node.IsMap()) {
        for (auto it = node.begin(); it != node.end(); ++it) CollectValues(it->second, it->first.Scalar(), out);
    }
}
}  // namespace

std::vector<SceneFile::ComponentValue> SceneFile::ComponentValues(const SceneObject& object) {
    std::vector<ComponentValue> values;
    auto blueprint = std::static_pointer_cast<const Blueprint>(object.blueprint);
    if (blueprint && blueprint->node.IsMap() && blueprint->node["components"])
        CollectValues(blueprint->node["components"], "components", values);
    return values;
}

SceneObject* SceneFile::Instantiate(const SceneObject& original, SceneObject* parent) {
    auto blueprint = std::static_pointer_cast<const Blueprint>(original.blueprint);
    if (!blueprint || !parent) {
        Log::Error("Object [ " + original.Name() + " ] cannot be copied: it was not built from content");
        return nullptr;
    }
    LoadContext context(blueprint->file);
    Templates none;
    TreeBuilder builder(context, none);
    std::unique_ptr<SceneObject> copy = builder.BuildObject(blueprint->node);
    if (!copy) {
        LogProblems(context);
        return nullptr;
    }
    // Attach inactive so that nothing wakes before its references are bound.
    bool active = original.ActiveSelf();
    copy->SetActive(false);
    copy->localPosition = original.localPosition;
    copy->localEuler = original.localEuler;
    copy->localScale = original.localScale;
    SceneObject* raw = parent->AddChild(std::move(copy));
    BindReferences(context, raw->GetScene());
    LogProblems(context);
    raw->SetActive(active);
    return raw;
}

}  // namespace Platform
