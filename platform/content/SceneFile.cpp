#include "platform/content/SceneFile.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/content/ContentRoot.h"
#include "platform/content/SourceTags.h"
#include "platform/content/TypeBuilder.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

struct Template {
    std::string id;      // "file#name", for the check of templates nothing uses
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

std::string SubstituteText(const YAML::Node& node, const YAML::Node& values, LoadContext& context) {
    const std::string& text = node.Scalar();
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
        if (!value) context.Error(node, "template parameter '" + key + "' is not defined");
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

YAML::Node Substitute(const YAML::Node& node, const YAML::Node& values, YAML::Node& arena, LoadContext& context) {
    if (node.IsScalar()) {
        const std::string& s = node.Scalar();
        if (s.size() > 3 && s.rfind("${", 0) == 0 && s.back() == '}' && s.find('}') == s.size() - 1) {
            const YAML::Node value = values[s.substr(2, s.size() - 3)];
            if (value) return YAML::Clone(value);
        }
        if (s.find("${") == std::string::npos) return YAML::Clone(node);
        YAML::Node out(SubstituteText(node, values, context));
        CopySource(node, out);
        return out;
    }
    if (node.IsSequence()) {
        YAML::Node out = Adopted(YAML::Node(YAML::NodeType::Sequence), arena);
        CopySource(node, out);
        for (size_t i = 0; i < node.size(); ++i) out.push_back(Substitute(node[i], values, arena, context));
        return out;
    }
    if (node.IsMap()) {
        YAML::Node out = Adopted(YAML::Node(YAML::NodeType::Map), arena);
        CopySource(node, out);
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
            if (repeats) {
                out[it->first.Scalar()] = Substitute(it->second, values, arena, context);
                continue;
            }
            YAML::Node key(it->first.Scalar());
            CopySource(it->first, key);
            out.force_insert(key, Substitute(it->second, values, arena, context));
        }
        return out;
    }
    return YAML::Clone(node);
}

// Whether any text below `node` (keys included) names "${parameter}".
bool Mentions(const YAML::Node& node, const std::string& placeholder) {
    if (node.IsScalar()) return node.Scalar().find(placeholder) != std::string::npos;
    if (node.IsSequence()) {
        for (size_t i = 0; i < node.size(); ++i)
            if (Mentions(node[i], placeholder)) return true;
    }
    if (node.IsMap()) {
        for (auto it = node.begin(); it != node.end(); ++it)
            if (Mentions(it->first, placeholder) || Mentions(it->second, placeholder)) return true;
    }
    return false;
}

void WarnUnusedParameters(const YAML::Node& params, const YAML::Node& body, const std::string& name,
                          LoadContext& context) {
    if (!params || !params.IsMap()) return;
    for (auto it = params.begin(); it != params.end(); ++it)
        if (!Mentions(body, "${" + it->first.Scalar() + "}"))
            context.Warning(context.Locate(it->first),
                            "template '" + name + "': parameter '" + it->first.Scalar() + "' is not used");
}

void ReadTemplates(const YAML::Node& node, Templates& templates, LoadContext& context, const std::string& file) {
    if (!node) return;
    if (!node.IsMap()) {
        context.Error(node, "templates: wants a map of template names");
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const YAML::Node body = it->second;
        const bool one = body.IsMap() && body["object"];
        const bool list = body.IsMap() && body["objects"] && body["objects"].IsSequence();
        if (one == list) {
            context.Error(it->first, "template '" + it->first.Scalar() + "' wants an object or a list of objects");
            continue;
        }
        if (templates.count(it->first.Scalar()))
            context.Error(it->first, "template '" + it->first.Scalar() + "' is defined twice");
        std::string id = file + "#" + it->first.Scalar();
        if (context.collectsForCheck) {
            context.templatesDefined.push_back({id, context.Locate(it->first)});
            WarnUnusedParameters(body["params"], one ? body["object"] : body["objects"], it->first.Scalar(), context);
        }
        templates.insert_or_assign(it->first.Scalar(),
                                   Template{id, body["params"] ? body["params"] : YAML::Node(YAML::NodeType::Map),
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

YAML::Node ParseTemplateFile(const std::string& fullPath, const std::string& path, const std::string& text) {
    static std::mutex mutex;
    static std::map<std::string, ParsedFile> parsed;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = parsed.find(fullPath);
        if (it != parsed.end() && it->second.text == text) return it->second.root;
    }
    YAML::Node root = YAML::Load(text);  // throws on a broken file, which is then not kept
    TagSource(root, path);
    std::lock_guard<std::mutex> lock(mutex);
    parsed[fullPath] = {text, root};
    return root;
}

void ReadTemplateFiles(const YAML::Node& uses, Templates& templates, LoadContext& context) {
    if (!uses) return;
    if (!uses.IsSequence()) {
        context.Error(uses, "uses: wants a list of template files");
        return;
    }
    for (size_t i = 0; i < uses.size(); ++i) {
        std::string path;
        if (!ScalarText(uses[i], path, context, "uses: a template file is a content path")) continue;
        bool ok = false;
        const std::string fullPath = ContentRoot::Resolve(path);
        std::string text = ReadText(fullPath, ok);
        if (!ok) {
            context.Error(uses[i], "template file '" + path + "' not found");
            continue;
        }
        LoadContext fileContext(path);
        fileContext.collectsForCheck = context.collectsForCheck;
        try {
            const YAML::Node root = ParseTemplateFile(fullPath, path, text);  // const: reading adds nothing to it
            ReadTemplates(root["templates"], templates, fileContext, path);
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
        context.Error(node, "unknown template '" + name + "'");
        return nullptr;
    }
    if (depth > 16) {
        context.Error(node, "template '" + name + "' instantiates itself");
        return nullptr;
    }
    context.templatesUsed.insert(it->second.id);
    return &it->second;
}

// The template's parameter defaults with the instance's `with` values over them.
YAML::Node ParameterValues(const YAML::Node& node, const Template& found, LoadContext& context, YAML::Node& arena) {
    YAML::Node values = Adopted(YAML::Clone(found.params), arena);
    if (const YAML::Node with = node["with"]) {
        for (auto w = with.begin(); w != with.end(); ++w) {
            std::string key = w->first.Scalar();
            if (!found.params[key])
                context.Error(w->first, "template '" + node["template"].Scalar() + "' has no parameter '" + key + "'");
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
        context.Error(node, "template '" + node["template"].Scalar() +
                                        "' is a list of objects: use it as an item of a children or objects list");
        return YAML::Node();
    }
    YAML::Node expanded = Substitute(found->object, ParameterValues(node, *found, context, arena), arena, context);
    expanded = Expand(expanded, templates, context, arena, depth + 1);
    if (!expanded.IsMap()) return YAML::Node();
    for (auto k = node.begin(); k != node.end(); ++k) {
        std::string key = k->first.Scalar();
        if (key == "template" || key == "with") continue;
        if (static_cast<const YAML::Node&>(expanded)[key]) expanded[key] = k->second;
        else expanded.force_insert(k->first, k->second);  // the instance's own key, where it is written
    }
    return expanded;
}

// The items of a children or objects list with every list template spliced in
// (and list templates inside those, in turn); other items are left as they are.
// An item of a children or objects list, with the use of the list template it came
// from (no file when it is written in the list itself).
struct ListItem {
    YAML::Node node;
    SourceLocation useSite;
};

void SpliceInto(const YAML::Node& item, const Templates& templates, LoadContext& context, YAML::Node& arena,
                std::vector<ListItem>& out, const SourceLocation& site, int depth = 0) {
    if (!IsListTemplate(item, templates)) {
        out.push_back({item, site});
        return;
    }
    const Template* found = FindTemplate(item, templates, context, depth);
    if (!found) return;
    for (auto k = item.begin(); k != item.end(); ++k) {
        std::string key = k->first.Scalar();
        if (key != "template" && key != "with")
            context.Error(k->first, "template '" + item["template"].Scalar() + "' is a list: '" + key +
                                                "' cannot be set on it");
    }
    const SourceLocation use = site.file.empty() ? context.Locate(item) : site;
    context.useSites.push_back(use);
    const YAML::Node list = Substitute(found->objects, ParameterValues(item, *found, context, arena), arena, context);
    context.useSites.pop_back();
    for (size_t i = 0; i < list.size(); ++i) SpliceInto(list[i], templates, context, arena, out, use, depth + 1);
}

std::vector<ListItem> SplicedItems(const YAML::Node& list, const Templates& templates, LoadContext& context,
                                   YAML::Node& arena) {
    std::vector<ListItem> out;
    for (size_t i = 0; i < list.size(); ++i) SpliceInto(list[i], templates, context, arena, out, {});
    return out;
}

// ---- objects ----

class TreeBuilder {
public:
    TreeBuilder(LoadContext& context, const Templates& templates) : context_(context), templates_(templates) {}

    std::vector<ListItem> Spliced(const YAML::Node& list) { return SplicedItems(list, templates_, context_, arena_); }

    // Builds a list item with its template use (if any) as the place its text was used.
    std::unique_ptr<SceneObject> BuildItem(const ListItem& item) {
        if (item.useSite.file.empty()) return BuildObject(item.node);
        context_.useSites.push_back(item.useSite);
        auto object = BuildObject(item.node);
        context_.useSites.pop_back();
        return object;
    }

    std::unique_ptr<SceneObject> BuildObject(const YAML::Node& raw) {
        const bool instance = raw.IsMap() && raw["template"];
        if (instance) context_.useSites.push_back(context_.Locate(raw));
        auto object = BuildExpanded(raw);
        if (instance) context_.useSites.pop_back();
        return object;
    }

private:
    std::unique_ptr<SceneObject> BuildExpanded(const YAML::Node& raw) {
        YAML::Node node = Expand(raw, templates_, context_, arena_);
        if (!node.IsMap()) {
            if (node.IsDefined() && !node.IsNull()) context_.Error(raw, "an object is a map with a name");
            return nullptr;
        }
        std::string name = "Object";
        if (node["name"]) ScalarText(node["name"], name, context_, "an object's name is a text");
        auto object = std::make_unique<SceneObject>(name);
        object->blueprint = std::make_shared<Blueprint>(Blueprint{node, context_.File()});
        if (context_.collectsForCheck) context_.Remember(object.get(), context_.Locate(raw));
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!kObjectKeys.count(it->first.Scalar()))
                context_.Error(it->first, "object '" + object->Name() + "': unknown key '" + it->first.Scalar() + "'");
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
                context_.Error(children, "object '" + object->Name() + "': children wants a list");
            } else {
                for (const ListItem& item : Spliced(children))
                    if (auto child = BuildItem(item)) object->AddChild(std::move(child));
            }
        }
        return object;
    }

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
                context_.Error(rect, "rect wants { pos, size, pivot }");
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
                    context_.Error(it->first, "rect: unknown key '" + key + "'");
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
            context_.Error(list, "object '" + object.Name() + "': components wants a list");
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
                context_.Error(entry, "object '" + object.Name() + "': a component is 'Type' or 'Type: { fields }'");
                continue;
            }
            AddComponent(object, typeName, fields, entry);
        }
    }

    void AddComponent(SceneObject& object, const std::string& typeName, const YAML::Node& fields,
                      const YAML::Node& entry) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || !type->isComponent) {
            context_.Error(entry, "unknown component type '" + typeName + "'");
            return;
        }
        if (!type->create) {
            context_.Error(entry, "'" + typeName + "' is abstract and cannot be placed");
            return;
        }
        Component* component = object.AddComponent(type->create(), typeName);
        if (context_.collectsForCheck) context_.Remember(component, context_.Locate(entry));
        void* target = type->cast(component);
        context_.currentObject = &object;
        context_.currentField.clear();
        if (!fields || fields.IsNull()) return;
        if (!fields.IsMap()) {
            context_.Error(fields, "component '" + typeName + "' wants a map of fields");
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
                context_.Error(it->first, "unknown field '" + key + "' (component " + typeName + ")");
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
            context.Add(reference.at, "field '" + reference.field + "': no object '" + reference.path + "'" +
                                          (reference.from ? " from '" + reference.from->Path() + "'" : ""));
            continue;
        }
        // What the binding reports is placed where the reference is written.
        LoadContext binding(context.File());
        reference.bind(found, "", binding, reference.line);
        for (ContentProblem problem : binding.Problems()) {
            if (!reference.at.file.empty()) {
                problem.file = reference.at.file;
                problem.line = reference.at.line;
                problem.usedBy = reference.at.usedBy;
            }
            context.Add(std::move(problem));
        }
    }
    auto after = std::move(context.afterBind);
    for (auto& step : after) step(context);
}

void LogProblems(const LoadContext& context) {
    for (const ContentProblem& problem : context.Problems()) Log::Error(problem.Text());
}

}  // namespace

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
        TagSource(root, context.File());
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
            context.Error(it->first, "unknown key '" + key + "'");
    }
    auto scene = std::make_unique<Scene>(root["scene"].Scalar());
    Templates templates;
    TreeBuilder builder(context, templates);
    // A node of the wrong kind where the reading code does not look first (a list
    // subscripted like a map, a map converted to a text) ends the build with its line.
    try {
        ReadTemplateFiles(root["uses"], templates, context);
        ReadTemplates(root["templates"], templates, context, context.File());
        if (const YAML::Node objects = root["objects"]) {
            for (const ListItem& item : builder.Spliced(objects))
                if (auto object = builder.BuildItem(item)) scene->AddRoot(std::move(object));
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
