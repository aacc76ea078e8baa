/*
 * Turns a YAML scene document into a tree of SceneObjects with their components, and later copies
 * single objects from the nodes the first build kept. A build gathers the templates of the listed
 * files and of the scene itself, splices list templates into object lists, expands instances, and
 * reads transforms and component fields into new objects. References may point anywhere in the
 * tree, so they wait in the LoadContext until it is complete and are bound then. Problems collect
 * in that same context while reading goes on past a bad field or object, so one load can report
 * many; a scene with errors is dropped at the end.
 */
#include "platform/content/SceneFile.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "platform/content/ContentRoot.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/TypeBuilder.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

// ReadTemplates sets exactly one of `object` and `objects` and leaves the other an empty node, so
// testing `objects.IsSequence()` is enough to tell the two kinds apart.
struct Template {
    std::string id;       // "file#name", for the check of templates nothing uses
    ContentNode params;   // map of parameter defaults
    ContentNode object;   // one object...
    ContentNode objects;  // ...or a list of sibling objects, spliced where it is used
};
using Templates = std::map<std::string, Template, std::less<>>;

// What Instantiate needs to build an object again: its expanded node, in the nodes
// of the build that made it (which hold the documents they point into).
struct Blueprint {
    ContentNode node;
    std::string file;
    std::shared_ptr<ContentStore> nodes;
};

// A key outside this set is reported as unknown, so a new object key has to be added here as well
// as read in BuildExpanded. The transparent comparison lets a string_view be looked up without
// making a string.
const std::set<std::string, std::less<>> kObjectKeys{"name", "active", "pos", "rot", "scale", "rect",
                                                     "components", "children", "template", "with"};

// The text of a node that must be a scalar; false, with the problem reported at the
// node's place, for a list or a map.
bool ScalarText(const ContentNode& node, std::string& text, LoadContext& context, const std::string& wanted) {
    // `text` is written only on success, so a caller can put a default in it first, as
    // BuildExpanded does with the name "Object".
    if (node.IsScalar()) {
        text = node.Scalar();
        return true;
    }
    context.Error(node, wanted);
    return false;
}

// ---- templates ----

// The values an instance gives its template's parameters: the defaults, with the
// instance's `with` values in their place.
class Parameters {
public:
    ContentNode Find(std::string_view key) const {
        for (const auto& [name, value] : values_)
            if (name == key) return value;
        // The empty node tests false, which is how both substitution functions notice a parameter
        // that does not exist.
        return ContentNode();
    }
    // A key is held once: setting it again replaces the value. ParameterValues relies on this by
    // setting the defaults first and the `with` values after them.
    void Set(std::string_view key, const ContentNode& value) {
        for (auto& [name, old] : values_)
            if (name == key) {
                old = value;
                return;
            }
        values_.emplace_back(key, value);
    }

private:
    // The names are views into node text, not copies, so the nodes they came from must outlive
    // this object.
    std::vector<std::pair<std::string_view, ContentNode>> values_;
};

// Replaces the placeholders inside a longer text: with n = 3, "Room_${n}_door" becomes
// "Room_3_door". The scan moves on past each closing brace in the template's text, so a "${" that
// arrives inside an inserted value is not expanded again.
std::string SubstituteText(const ContentNode& node, const Parameters& values, LoadContext& context) {
    const std::string_view text = node.Scalar();
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find("${", i);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open);
        // A "${" that is never closed ends the search; the text from `i` on, with that "${" in it,
        // is then copied unchanged after the loop.
        if (close == std::string::npos) break;
        out += text.substr(i, open - i);
        const std::string_view key = text.substr(open + 2, close - open - 2);
        const ContentNode value = values.Find(key);
        if (!value) context.Error(node, "template parameter '" + std::string(key) + "' is not defined");
        // An undefined parameter keeps its placeholder in the result, and so does a list or a map,
        // which has no text to insert here.
        out += value && value.IsScalar() ? value.Scalar() : text.substr(open, close - open + 1);
        i = close + 1;
    }
    out += text.substr(i);
    return out;
}

// A template's node with the parameters put in. Nodes never change, so a node with no
// "${" anywhere below it is the template's own, shared by every instance; only the
// nodes on the way to a parameter are made anew (in the build's store, keeping the
// place of the text they come from).
ContentNode Substitute(const ContentNode& node, const Parameters& values, ContentStore& store, LoadContext& context) {
    if (!node.HasPlaceholder()) return node;
    if (node.IsScalar()) {
        const std::string_view s = node.Scalar();
        // A scalar that is one placeholder and nothing else takes the parameter's node itself, so
        // a parameter can stand for a whole list or map and keeps the place where its value was
        // written. The test on the first '}' rules out "${a}${b}": its first brace is at index 3,
        // not at the last index, 7. The size test rules out an empty "${}".
        if (s.size() > 3 && s.substr(0, 2) == "${" && s.back() == '}' && s.find('}') == s.size() - 1) {
            if (const ContentNode value = values.Find(s.substr(2, s.size() - 3))) return value;
        }
        // Reached for text with a placeholder in part of it, and for a lone placeholder that names
        // no parameter, which SubstituteText then reports.
        return store.Scalar(SubstituteText(node, values, context), node);
    }
    if (node.IsSequence()) {
        std::vector<ContentNode> items;
        items.reserve(node.size());
        for (size_t i = 0; i < node.size(); ++i) items.push_back(Substitute(node[i], values, store, context));
        return store.Sequence(items, node);
    }
    if (node.IsMap()) {
        // Keys are taken as written; a key written twice (a broken map) keeps its first
        // place with the later value.
        std::vector<ContentNode::Pair> pairs;
        pairs.reserve(node.size());
        for (auto it = node.begin(); it != node.end(); ++it) {
            ContentNode value = Substitute(it->second, values, store, context);
            bool repeated = false;
            for (auto& pair : pairs)
                if (!repeated && pair.first.Scalar() == it->first.Scalar()) {
                    pair.second = value;
                    repeated = true;
                }
            if (!repeated) pairs.push_back({it->first, value});
        }
        return store.Map(pairs, node);
    }
    return node;
}

// Whether any text below `node` (keys included) names "${parameter}".
bool Mentions(const ContentNode& node, const std::string& placeholder) {
    if (!node.HasPlaceholder()) return false;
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

// Looks for the placeholder with its closing brace, so a parameter `id` does not count as used
// because of "${idx}". The body is searched as written, before any substitution.
void WarnUnusedParameters(const ContentNode& params, const ContentNode& body, const std::string& name,
                          LoadContext& context) {
    if (!params || !params.IsMap()) return;
    for (auto it = params.begin(); it != params.end(); ++it)
        if (!Mentions(body, "${" + std::string(it->first.Scalar()) + "}"))
            context.Warning(context.Locate(it->first),
                            "template '" + name + "': parameter '" + std::string(it->first.Scalar()) + "' is not used");
}

void ReadTemplates(const ContentNode& node, Templates& templates, LoadContext& context, const std::string& file) {
    if (!node) return;
    if (!node.IsMap()) {
        context.Error(node, "templates: wants a map of template names");
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const ContentNode body = it->second;
        const std::string name(it->first.Scalar());
        const bool one = body.IsMap() && body["object"];
        const bool list = body.IsMap() && body["objects"] && body["objects"].IsSequence();
        // Equal flags mean the body gives both forms or neither, and either way there is no single
        // thing to instantiate. The entry is skipped and the names after it are still read.
        if (one == list) {
            context.Error(it->first, "template '" + name + "' wants an object or a list of objects");
            continue;
        }
        // The error is recorded but reading goes on, and insert_or_assign below makes the later
        // definition the one that instances get.
        if (templates.count(name)) context.Error(it->first, "template '" + name + "' is defined twice");
        std::string id = file + "#" + name;
        if (context.collectsForCheck) {
            context.templatesDefined.push_back({id, context.Locate(it->first)});
            WarnUnusedParameters(body["params"], one ? body["object"] : body["objects"], name, context);
        }
        templates.insert_or_assign(name, Template{id, body["params"], one ? body["object"] : ContentNode(),
                                                  list ? body["objects"] : ContentNode()});
    }
}

void ReadTemplateFiles(const ContentNode& uses, Templates& templates, LoadContext& context, ContentStore& store) {
    if (!uses) return;
    if (!uses.IsSequence()) {
        context.Error(uses, "uses: wants a list of template files");
        return;
    }
    // A bad entry is reported and skipped, so the files after it are still read. Only the
    // `templates` map of a file is taken: a `uses` list inside a template file is not followed.
    for (size_t i = 0; i < uses.size(); ++i) {
        std::string path;
        if (!ScalarText(uses[i], path, context, "uses: a template file is a content path")) continue;
        std::string missing;
        const std::shared_ptr<const ContentDocument> document = ContentFiles::Open(path, missing);
        if (!document) {
            context.Error(uses[i], "template file '" + path + "' " +
                                       (missing == "not found" ? missing : "cannot be read: " + missing));
            continue;
        }
        // The templates keep nodes that point into this document, so the store must hold it after
        // the local pointer is gone.
        store.Hold(document);
        // Faults in a template file have to name that file, not the scene, so it is read with a
        // context of its own that is merged afterwards. The check flag must be copied before
        // reading, or ReadTemplates would neither list the definitions nor look for unused
        // parameters.
        LoadContext fileContext(path);
        fileContext.collectsForCheck = context.collectsForCheck;
        if (document->Failed()) fileContext.Error(document->ErrorLine(), document->Error());
        else ReadTemplates(document->Root()["templates"], templates, fileContext, path);
        context.Merge(fileContext);
    }
}

// The template a node instantiates; null (with the error) when it names none.
const Template* FindTemplate(const ContentNode& node, const Templates& templates, LoadContext& context, int depth) {
    std::string name;
    if (!ScalarText(node["template"], name, context, "template: wants a template name")) return nullptr;
    auto it = templates.find(name);
    if (it == templates.end()) {
        context.Error(node, "unknown template '" + name + "'");
        return nullptr;
    }
    // Depth counts the templates passed through in one chain of expansion, not names seen: levels
    // 0 to 16 are accepted and level 17 is reported.
    if (depth > 16) {
        context.Error(node, "template '" + name + "' instantiates itself");
        return nullptr;
    }
    // Marked by id, not by name, to match the ids in `templatesDefined`; the difference between
    // the two is the set of templates nothing uses.
    context.templatesUsed.insert(it->second.id);
    return &it->second;
}

// The template's parameter defaults with the instance's `with` values over them.
Parameters ParameterValues(const ContentNode& node, const Template& found, LoadContext& context) {
    Parameters values;
    for (auto p = found.params.begin(); p != found.params.end(); ++p) values.Set(p->first.Scalar(), p->second);
    if (const ContentNode with = node["with"]) {
        for (auto w = with.begin(); w != with.end(); ++w) {
            const std::string_view key = w->first.Scalar();
            // A `with` key is checked against the declared defaults, so a parameter must be listed
            // under `params` to be settable. An unlisted key is reported, though its value is
            // still set.
            if (!found.params[key])
                context.Error(w->first, "template '" + std::string(node["template"].Scalar()) + "' has no parameter '" +
                                            std::string(key) + "'");
            values.Set(key, w->second);
        }
    }
    return values;
}

// An unknown template name also gives false. SpliceInto then passes the item on as it is, and
// Expand reports the name when the object is built.
bool IsListTemplate(const ContentNode& node, const Templates& templates) {
    if (!node.IsMap() || !node["template"] || !node["template"].IsScalar()) return false;
    auto it = templates.find(node["template"].Scalar());
    return it != templates.end() && it->second.objects.IsSequence();
}

// The object node with its template (if any) expanded; the instance's own keys
// other than template/with override the template's.
ContentNode Expand(const ContentNode& node, const Templates& templates, LoadContext& context, ContentStore& store,
                   int depth = 0) {
    if (!node.IsMap() || !node["template"]) return node;
    const Template* found = FindTemplate(node, templates, context, depth);
    if (!found) return ContentNode();
    // A list cannot become one object. SpliceInto has already replaced list templates used as list
    // items, so one that gets here was used where a single object is needed, for instance as the
    // `object` of another template.
    if (found->objects.IsSequence()) {
        context.Error(node, "template '" + std::string(node["template"].Scalar()) +
                                "' is a list of objects: use it as an item of a children or objects list");
        return ContentNode();
    }
    // Parameters go in before the nested expansion, so the inner instance's `template` name and
    // `with` values may themselves be written with the outer template's parameters.
    ContentNode expanded = Substitute(found->object, ParameterValues(node, *found, context), store, context);
    expanded = Expand(expanded, templates, context, store, depth + 1);
    if (!expanded.IsMap()) return ContentNode();
    // Starts from the template's keys in their order. An instance key replaces the whole value and
    // nothing is merged deeper: an instance that writes its own `components` loses all the
    // components listed by the template. Keys the template lacks go at the end.
    std::vector<ContentNode::Pair> pairs(expanded.begin(), expanded.end());
    for (auto k = node.begin(); k != node.end(); ++k) {
        const std::string_view key = k->first.Scalar();
        if (key == "template" || key == "with") continue;
        bool replaced = false;
        for (auto& pair : pairs)
            if (!replaced && pair.first.Scalar() == key) {
                pair.second = k->second;
                replaced = true;
            }
        if (!replaced) pairs.push_back(*k);  // the instance's own key, where it is written
    }
    return store.Map(pairs, expanded);
}

// An item of a children or objects list, with the use of the list template it came
// from (no file when it is written in the list itself).
struct ListItem {
    ContentNode node;
    SourceLocation useSite;
};

// The items of a children or objects list with every list template spliced in
// (and list templates inside those, in turn); other items are left as they are.
void SpliceInto(const ContentNode& item, const Templates& templates, LoadContext& context, ContentStore& store,
                std::vector<ListItem>& out, const SourceLocation& site, int depth = 0) {
    // Ordinary objects and instances of one-object templates end the recursion here, still
    // unexpanded; BuildObject expands them later.
    if (!IsListTemplate(item, templates)) {
        out.push_back({item, site});
        return;
    }
    const Template* found = FindTemplate(item, templates, context, depth);
    if (!found) return;
    // A list template has no single object that could take an override such as `name` or `pos`, so
    // other keys are reported, and the list is spliced without them.
    for (auto k = item.begin(); k != item.end(); ++k) {
        const std::string_view key = k->first.Scalar();
        if (key != "template" && key != "with")
            context.Error(k->first, "template '" + std::string(item["template"].Scalar()) + "' is a list: '" +
                                        std::string(key) + "' cannot be set on it");
    }
    // The outermost use is kept. When a list template contains another one, the items of both are
    // placed at the line of the list that started the splice, not at a line inside the first
    // template.
    const SourceLocation use = site.file.empty() ? context.Locate(item) : site;
    // The use site must be on the stack while parameters are put in, so that problems found in the
    // template's text also say where it was used.
    context.useSites.push_back(use);
    const ContentNode list = Substitute(found->objects, ParameterValues(item, *found, context), store, context);
    context.useSites.pop_back();
    for (size_t i = 0; i < list.size(); ++i) SpliceInto(list[i], templates, context, store, out, use, depth + 1);
}

std::vector<ListItem> SplicedItems(const ContentNode& list, const Templates& templates, LoadContext& context,
                                   ContentStore& store) {
    std::vector<ListItem> out;
    for (size_t i = 0; i < list.size(); ++i) SpliceInto(list[i], templates, context, store, out, {});
    return out;
}

// ---- objects ----

class TreeBuilder {
public:
    // New nodes go to `store`, which every built object's blueprint keeps.
    TreeBuilder(LoadContext& context, const Templates& templates, std::shared_ptr<ContentStore> store)
        : context_(context), templates_(templates), store_(std::move(store)) {}

    std::vector<ListItem> Spliced(const ContentNode& list) { return SplicedItems(list, templates_, context_, *store_); }

    // Builds a list item with its template use (if any) as the place its text was used.
    std::unique_ptr<SceneObject> BuildItem(const ListItem& item) {
        // Without a use site the item was written in the list itself, and pushing an empty one
        // would hide the real site below it on the stack.
        if (item.useSite.file.empty()) return BuildObject(item.node);
        context_.useSites.push_back(item.useSite);
        auto object = BuildObject(item.node);
        context_.useSites.pop_back();
        return object;
    }

    // For an instance, the place is located before it is pushed, so it still carries the use that
    // surrounds it. The push lasts for the whole build of the object, children included, and must
    // be matched by the pop.
    std::unique_ptr<SceneObject> BuildObject(const ContentNode& raw) {
        const bool instance = raw.IsMap() && raw["template"];
        if (instance) context_.useSites.push_back(context_.Locate(raw));
        auto object = BuildExpanded(raw);
        if (instance) context_.useSites.pop_back();
        return object;
    }

private:
    std::unique_ptr<SceneObject> BuildExpanded(const ContentNode& raw) {
        const ContentNode node = Expand(raw, templates_, context_, *store_);
        if (!node.IsMap()) {
            // Expand returns an empty node after reporting a template fault, so that case adds no
            // second error. A null item also gives no object and no error; a plain text or a list
            // is reported.
            if (node.IsDefined() && !node.IsNull()) context_.Error(raw, "an object is a map with a name");
            return nullptr;
        }
        std::string name = "Object";
        if (node["name"]) ScalarText(node["name"], name, context_, "an object's name is a text");
        auto object = std::make_unique<SceneObject>(name);
        // The object keeps its node together with a share of the store, so the node stays valid
        // after the build's own pointers are gone, for as long as the object lives. Instantiate
        // and ComponentValues read it back.
        object->blueprint = std::make_shared<Blueprint>(Blueprint{node, context_.File(), store_});
        if (context_.collectsForCheck) context_.Remember(object.get(), context_.Locate(raw));
        for (auto it = node.begin(); it != node.end(); ++it)
            if (!kObjectKeys.count(it->first.Scalar()))
                context_.Error(it->first, "object '" + object->Name() + "': unknown key '" +
                                              std::string(it->first.Scalar()) + "'");
        // Comes before the other readers because it makes this object the context's current one,
        // which is still in force when `active` is read below.
        ReadTransform(node, *object);
        if (const ContentNode active = node["active"]) {
            bool on = true;
            context_.currentField = "active";
            FieldCodec<bool>::Read(active, on, context_);
            object->SetActive(on);
        }
        if (const ContentNode components = node["components"]) ReadComponents(components, *object);
        if (const ContentNode children = node["children"]) {
            if (!children.IsSequence()) {
                context_.Error(children, "object '" + object->Name() + "': children wants a list");
            } else {
                // Children come last: building one moves the context's current object to the
                // child, and nothing after this loop reads a field of the parent. A child that
                // could not be built is left out.
                for (const ListItem& item : Spliced(children))
                    if (auto child = BuildItem(item)) object->AddChild(std::move(child));
            }
        }
        return object;
    }

    void ReadTransform(const ContentNode& node, SceneObject& object) {
        context_.currentObject = &object;
        if (const ContentNode pos = node["pos"]) Read("pos", pos, object.localPosition);
        if (const ContentNode rot = node["rot"]) {
            // A single number turns the object about z only: `rot: 90` sets localEuler.z to 90 and
            // leaves x and y as they were.
            if (rot.IsScalar()) {
                Read("rot", rot, object.localEuler.z);
            } else {
                Read("rot", rot, object.localEuler);
            }
        }
        if (const ContentNode scale = node["scale"]) {
            // A single number scales all three axes, so `scale: 2` gives (2, 2, 2).
            if (scale.IsScalar()) {
                float s = 1;
                Read("scale", scale, s);
                object.localScale = {s, s, s};
            } else {
                // The axes start at 1 before the read, and after a two-number scale z is put back
                // to 1, whatever the read did to it.
                object.localScale = {1, 1, 1};
                Read("scale", scale, object.localScale);
                if (scale.size() == 2) object.localScale.z = 1;
            }
        }
        if (const ContentNode rect = node["rect"]) {
            object.hasRect = true;
            if (!rect.IsMap()) {
                context_.Error(rect, "rect wants { pos, size, pivot }");
                // Leaving here is harmless only while `rect` is the last key read; anything added
                // after it would be skipped.
                return;
            }
            for (auto it = rect.begin(); it != rect.end(); ++it) {
                const std::string_view key = it->first.Scalar();
                if (key == "pos") {
                    // Writes the same localPosition as the top-level `pos`. As `rect` is read
                    // later, its `pos` wins when both are given.
                    Read("rect.pos", it->second, object.localPosition);
                } else if (key == "size") {
                    Read("rect.size", it->second, object.rectSize);
                } else if (key == "pivot") {
                    Read("rect.pivot", it->second, object.pivot);
                } else {
                    context_.Error(it->first, "rect: unknown key '" + std::string(key) + "'");
                }
            }
        }
    }

    template <class V> void Read(const char* field, const ContentNode& node, V& value) {
        context_.currentField = field;
        FieldCodec<V>::Read(node, value, context_);
    }

    void ReadComponents(const ContentNode& list, SceneObject& object) {
        if (!list.IsSequence()) {
            context_.Error(list, "object '" + object.Name() + "': components wants a list");
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const ContentNode entry = list[i];
            std::string typeName;
            ContentNode fields;
            if (entry.IsScalar()) {
                typeName = entry.Scalar();
            } else if (entry.IsMap() && entry.size() == 1) {
                // The one key is the type and its value the fields. Fields indented level with the
                // type, as in a map of `Door` and `open`, make a map of two keys, which is
                // reported instead of guessing which is the type.
                typeName = entry.begin()->first.Scalar();
                fields = entry.begin()->second;
            } else {
                context_.Error(entry, "object '" + object.Name() + "': a component is 'Type' or 'Type: { fields }'");
                continue;
            }
            AddComponent(object, typeName, fields, entry);
        }
    }

    void AddComponent(SceneObject& object, const std::string& typeName, const ContentNode& fields,
                      const ContentNode& entry) {
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || !type->isComponent) {
            context_.Error(entry, "unknown component type '" + typeName + "'");
            return;
        }
        // A registered type without a create function can be found by name but not built, hence
        // its own message.
        if (!type->create) {
            context_.Error(entry, "'" + typeName + "' is abstract and cannot be placed");
            return;
        }
        // The object takes the new component, and the pointer returned is used only to fill it in.
        Component* component = object.AddComponent(type->create(), typeName);
        if (context_.collectsForCheck) context_.Remember(component, context_.Locate(entry));
        // Field readers work on the address that `cast` gives, not on the Component pointer: the
        // two can differ when a class has several bases.
        void* target = type->cast(component);
        context_.currentObject = &object;
        // Clears the name left by the field read before, so that a problem with this component is
        // not put down to it.
        context_.currentField.clear();
        // A bare `Type` and a `Type:` with nothing after it both leave the component with the
        // values it was created with.
        if (!fields || fields.IsNull()) return;
        if (!fields.IsMap()) {
            context_.Error(fields, "component '" + typeName + "' wants a map of fields");
            return;
        }
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const std::string key(it->first.Scalar());
            // Handled ahead of the field lookup because it belongs to every component. A type's
            // own field called `enabled` would therefore never be reached from content.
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
    std::shared_ptr<ContentStore> store_;
};

// Must run once the objects are attached to their parents and scene, since paths are searched
// through both. A reference that finds nothing is reported and the others are still bound. The
// deferred steps come last because they may depend on bound references.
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
        // The returned bool is not needed: a failing bind reports its problem first, and the loop
        // below picks it up from `binding`.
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
    // The list is moved out before it runs, so a step that adds to `afterBind` cannot upset this
    // loop; what it adds is not run here.
    auto after = std::move(context.afterBind);
    for (auto& step : after) step(context);
}

void LogProblems(const LoadContext& context) {
    for (const ContentProblem& problem : context.Problems()) Log::Error(problem.Text());
}

}  // namespace

// A leading '/' searches from the scene, and ".", "..", "./" or "../" from the object alone, with
// no wider search after a miss. An empty path, or a missing starting point for the form used,
// gives null.
SceneObject* SceneFile::ResolvePath(SceneObject* from, const Scene* scene, const std::string& path) {
    if (path.empty()) return nullptr;
    if (path[0] == '/') return scene ? scene->FindPath(path.substr(1)) : nullptr;
    if (path == "." || path == ".." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0)
        return from ? from->FindPath(path) : nullptr;
    // A plain path is tried from the object, then from each ancestor, then from the scene, so the
    // nearest match wins. "Door/Handle" written on Room/Lamp asks Lamp, then Room, before any root
    // object. An object that finds itself does not count, and the search goes on upwards.
    for (SceneObject* o = from; o; o = o->Parent())
        if (SceneObject* found = o->FindPath(path); found && found != o) return found;
    if (scene) return scene->FindPath(path);
    return nullptr;
}

namespace {

std::unique_ptr<Scene> BuildFromDocument(const std::shared_ptr<const ContentDocument>& document, LoadContext& context) {
    if (document->Failed()) {
        context.Error(document->ErrorLine(), document->Error());
        return nullptr;
    }
    const ContentNode root = document->Root();
    if (!root.IsMap() || !root["scene"] || !root["scene"].IsScalar()) {
        context.Error(1, "a scene file starts with 'scene: <name>'");
        return nullptr;
    }
    // Unknown keys are reported without stopping, so their errors come out together with those of
    // the objects. They still cost the scene at the HasErrors test below.
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string_view key = it->first.Scalar();
        if (key != "scene" && key != "objects" && key != "templates" && key != "uses")
            context.Error(it->first, "unknown key '" + std::string(key) + "'");
    }
    auto scene = std::make_unique<Scene>(std::string(root["scene"].Scalar()));
    // Shared, because every object's blueprint keeps it beyond this function. It holds the
    // document as well, since the nodes point into it.
    auto store = std::make_shared<ContentStore>();
    store->Hold(document);
    Templates templates;
    // The builder keeps a reference to `templates`, so it sees what the next two calls add, and
    // the map must outlive it.
    TreeBuilder builder(context, templates, store);
    // Template files are read before the scene's own templates, so a name used in both is reported
    // at the definition in the scene.
    ReadTemplateFiles(root["uses"], templates, context, *store);
    ReadTemplates(root["templates"], templates, context, context.File());
    if (const ContentNode objects = root["objects"]) {
        for (const ListItem& item : builder.Spliced(objects))
            if (auto object = builder.BuildItem(item)) scene->AddRoot(std::move(object));
    }
    // Bound only after the last root is added, so an object can refer to one written further down.
    BindReferences(context, scene.get());
    // A scene with errors is destroyed here instead of being handed out half built; the caller
    // finds the reasons in the context.
    if (context.HasErrors()) return nullptr;
    return scene;
}

}  // namespace

// Problems carry the file name given to the context, as the text has none of its own.
std::unique_ptr<Scene> SceneFile::BuildFromText(const std::string& text, LoadContext& context) {
    return BuildFromDocument(ContentFiles::FromText(text, context.File()), context);
}

// `path` is used only to read the text. Problems name the context's file, so the caller has to
// create the context with the name that should appear in them.
std::unique_ptr<Scene> SceneFile::BuildFromFile(const std::string& path, LoadContext& context) {
    std::string text;
    if (!TextFile::Read(path, text)) {
        context.Error(0, "scene file not found");
        return nullptr;
    }
    return BuildFromText(text, context);
}

// "Room1Scene" is read from "scenes/Room1Scene.yaml", and that file must itself say `scene:
// Room1Scene`. A mismatch, like any load error, is logged and gives null.
std::unique_ptr<Scene> SceneFile::Build(const std::string& sceneName) {
    std::string contentPath = "scenes/" + sceneName + ".yaml";
    LoadContext context(contentPath);
    std::string missing;
    std::unique_ptr<Scene> scene;
    if (auto document = ContentFiles::Open(contentPath, missing)) scene = BuildFromDocument(document, context);
    else context.Error(0, missing == "not found" ? "scene file not found" : "scene file cannot be read: " + missing);
    LogProblems(context);
    if (scene && scene->Name() != sceneName) {
        Log::Error(contentPath + ": the file names scene '" + scene->Name() + "'");
        return nullptr;
    }
    return scene;
}

namespace {
// Flattens a tree to pairs of nearest key and text. A component `Door: { items: [a, b], at: { x: 1
// } }` gives items=a, items=b and x=1; the names Door and `at` are lost. A bare `Light` has no
// nearer key and comes out as components=Light.
void CollectValues(const ContentNode& node, const std::string& key, std::vector<SceneFile::ComponentValue>& out) {
    if (node.IsScalar()) {
        out.push_back({key, std::string(node.Scalar())});
    } else if (node.IsSequence()) {
        for (size_t i = 0; i < node.size(); ++i) CollectValues(node[i], key, out);
    } else if (node.IsMap()) {
        for (auto it = node.begin(); it != node.end(); ++it) CollectValues(it->second, std::string(it->first.Scalar()), out);
    }
}
}  // namespace

// Reads the blueprint, not the live components, so the values are those written in content,
// whatever has changed since. Children are not visited, and an object without a blueprint gives an
// empty list.
std::vector<SceneFile::ComponentValue> SceneFile::ComponentValues(const SceneObject& object) {
    std::vector<ComponentValue> values;
    // The cast is unchecked, so `blueprint` must be empty or hold a Blueprint.
    auto blueprint = std::static_pointer_cast<const Blueprint>(object.blueprint);
    if (blueprint && blueprint->node.IsMap() && blueprint->node["components"])
        CollectValues(blueprint->node["components"], "components", values);
    return values;
}

// Builds the object again from content, so component fields start from their written values and
// not from the original's present state. Problems in fields or references are logged and the copy
// is still returned. Null means there was no blueprint, no parent or no object built.
SceneObject* SceneFile::Instantiate(const SceneObject& original, SceneObject* parent) {
    auto blueprint = std::static_pointer_cast<const Blueprint>(original.blueprint);
    if (!blueprint || !parent) {
        Log::Error("Object [ " + original.Name() + " ] cannot be copied: it was not built from content");
        return nullptr;
    }
    LoadContext context(blueprint->file);
    Templates none;
    // Working in the original's store keeps the nodes valid and gives the copy a blueprint of its
    // own, so a copy can be copied in turn.
    TreeBuilder builder(context, none, blueprint->nodes);
    std::unique_ptr<SceneObject> copy = builder.BuildObject(blueprint->node);
    if (!copy) {
        LogProblems(context);
        return nullptr;
    }
    // Attach inactive so that nothing wakes before its references are bound.
    bool active = original.ActiveSelf();
    copy->SetActive(false);
    // The live transform replaces the written one, so the copy appears where the original is now.
    // This covers the top object only; its children keep the places given in content.
    copy->localPosition = original.localPosition;
    copy->localEuler = original.localEuler;
    copy->localScale = original.localScale;
    // `copy` is empty after this move, so the raw pointer is used from here on. Attaching has to
    // precede binding, because paths may climb to the new parent and its scene.
    SceneObject* raw = parent->AddChild(std::move(copy));
    BindReferences(context, raw->GetScene());
    LogProblems(context);
    // Restores the original's own flag last, once references are bound, so an inactive original
    // gives an inactive copy.
    raw->SetActive(active);
    return raw;
}

}  // namespace Platform
