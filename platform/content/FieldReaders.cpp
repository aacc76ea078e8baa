// The non-template readers of field values: numbers lists, colours, records,
// references and events.
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

#include "platform/content/ContentRoot.h"
#include "platform/content/SceneFile.h"
#include "platform/content/ContentFiles.h"
#include "platform/content/TypeBuilder.h"
#include "platform/files/TextFile.h"

namespace Platform {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, or null on failure, when the mangled name is used
    // instead; free accepts both.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// %g keeps six significant digits and drops trailing zeros: 1.0 becomes 1, 0.25 stays 0.25 and
// 1234567 becomes 1.23457e+06.
std::string ShowNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// out needs room for maxCount numbers. The count is checked before the first write, so a list of
// the wrong length leaves out as it was.
void ReadFloats(const ContentNode& node, float* out, int minCount, int maxCount, LoadContext& context) {
    if (!node.IsSequence() || static_cast<int>(node.size()) < minCount || static_cast<int>(node.size()) > maxCount) {
        context.Error(node, "field '" + context.currentField + "' wants a list of " + std::to_string(minCount) +
                                        (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
        return;
    }
    for (size_t i = 0; i < node.size(); ++i) ReadScalar(node[i], out[i], context, "a number");
}

void FieldCodec<Color>::Read(const ContentNode& n, Color& v, LoadContext& c) {
    if (n.IsSequence()) {
        float parts[4] = {1, 1, 1, 1};
        ReadFloats(n, parts, 3, 4, c);
        v = {parts[0], parts[1], parts[2], parts[3]};
        return;
    }
    std::string text;
    if (!ReadScalar(n, text, c, "a colour (#rrggbb, #rrggbbaa or [r, g, b, a])")) return;
    if (text.size() != 7 && text.size() != 9) text.clear();
    float parts[4] = {1, 1, 1, 1};
    bool ok = !text.empty() && text[0] == '#';
    // Seven characters give (7 - 1) / 2 = 3 pairs and nine give 4. For #ff8000 the pairs ff, 80
    // and 00 become 1, 128 / 255 (about 0.5) and 0, and alpha stays 1. ok is tested first because
    // size() - 1 would wrap round on an empty text.
    for (size_t i = 0; ok && i < (text.size() - 1) / 2; ++i) {
        std::string pair = text.substr(1 + i * 2, 2);
        char* end = nullptr;
        long value = std::strtol(pair.c_str(), &end, 16);
        // strtol has to stop right after both characters: 1g stops after one, g1 before the first,
        // and either ends the loop with an error.
        ok = end == pair.c_str() + 2;
        parts[i] = static_cast<float>(value) / 255.0f;
    }
    if (!ok) {
        c.Error(n, "field '" + c.currentField + "': '" + text + "' is not a colour");
        return;
    }
    v = {parts[0], parts[1], parts[2], parts[3]};
}

// Fills a described record from a map by finding each key in the type's fields and calling that
// field's read function on the target. A null node changes nothing, and a bad key is reported and
// passed over so that one load shows the other mistakes too. skipKey lets a caller keep a key of
// its own in the map, as ReadFile does with type.
void ReadRecordFields(const TypeInfo& info, void* target, const ContentNode& node, LoadContext& context,
                      std::string_view skipKey) {
    if (node.IsNull()) return;
    std::string outerField = context.currentField;
    if (node.IsScalar() || node.IsSequence()) {
        // A lone value or list stands for the whole record when the type names a shorthand field;
        // that field then reads the node itself.
        const FieldInfo* shorthand = info.shorthandField.empty() ? nullptr : info.FindField(info.shorthandField);
        if (!shorthand) {
            context.Error(node, "field '" + outerField + "' wants a map of fields");
            return;
        }
        context.currentField = outerField + "." + shorthand->name;
        shorthand->read(target, node, context);
        context.currentField = outerField;
        return;
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->first.IsScalar()) {
            context.Error(it->first, "a field name is a text" + (outerField.empty() ? "" : " in '" + outerField + "'"));
            continue;
        }
        if (!skipKey.empty() && it->first.Scalar() == skipKey) continue;
        const std::string key(it->first.Scalar());
        const FieldInfo* field = info.FindField(key);
        if (!field) {
            context.Error(it->first, "unknown field '" + key + "'" +
                                                 (outerField.empty() ? "" : " in '" + outerField + "'"));
            continue;
        }
        // currentField grows into a dotted path as records nest, so size inside grid is reported
        // as grid.size. It is built from outerField for each key and put back after the loop,
        // since the caller goes on using it.
        context.currentField = outerField.empty() ? key : outerField + "." + key;
        field->read(target, it->second, context);
    }
    context.currentField = outerField;
}

namespace {

bool IsEmptyReference(const ContentNode& node) {
    return node.IsNull() || (node.IsScalar() && node.Scalar().empty());
}

// "path#Type" into its two parts.
void SplitReference(const std::string& text, std::string& path, std::string& typeName) {
    // The last # splits, so Room/Door#Button gives Room/Door and Button. Without a # the whole
    // text is the path and the type is empty.
    size_t hash = text.rfind('#');
    path = hash == std::string::npos ? text : text.substr(0, hash);
    typeName = hash == std::string::npos ? std::string{} : text.substr(hash + 1);
}

// Returns the first component that is of the named type, if a name is given, and that accept can
// cast. An unknown name would filter nothing here, which is why ReadComponentReference turns such
// names down beforehand. castOut is written only on success.
Component* FindComponentOn(SceneObject* target, const std::string& typeName,
                           const std::function<void*(Component*)>& accept, void** castOut) {
    const TypeInfo* named = typeName.empty() ? nullptr : TypeRegistry::Instance().Find(typeName);
    for (int i = 0; i < target->ComponentCount(); ++i) {
        Component* c = target->ComponentAt(i);
        if (named && !named->isInstance(c)) continue;
        if (void* cast = accept(c)) {
            *castOut = cast;
            return c;
        }
    }
    return nullptr;
}

}  // namespace

// Only the path is queued while the file is read; the closure fills the slot once the object is
// found. target must therefore stay at the same address until the references are bound, and it is
// null up to then.
void ReadObjectReference(const ContentNode& node, SceneObject*& target, LoadContext& context) {
    target = nullptr;
    if (IsEmptyReference(node)) return;
    std::string text;
    if (!ReadScalar(node, text, context, "an object path")) return;
    SceneObject** slot = &target;
    context.AddReference({context.currentObject, text, LineOf(node), context.currentField,
                          [slot](SceneObject* found, const std::string&, LoadContext&, int) {
                              *slot = found;
                              return true;
                          },
                          context.Locate(node)});
}

// Works like ReadObjectReference, but the type part travels in the closure. An unknown type is
// reported at once; whether the object has a fitting component can only be told at binding, and on
// failure target stays null.
void ReadComponentReference(const ContentNode& node, void** target, LoadContext& context,
                            std::function<void*(Component*)> accept, const char* /*wanted*/) {
    *target = nullptr;
    if (IsEmptyReference(node)) return;
    std::string text;
    if (!ReadScalar(node, text, context, "a reference path#Type")) return;
    std::string path, typeName;
    SplitReference(text, path, typeName);
    if (!typeName.empty() && !TypeRegistry::Instance().Find(typeName)) {
        context.Error(node, "field '" + context.currentField + "': unknown type '" + typeName + "' in '" + text + "'");
        return;
    }
    context.AddReference({context.currentObject, path, LineOf(node), context.currentField,
                          [target, accept, typeName, text](SceneObject* found, const std::string&, LoadContext& c, int line) {
                              void* cast = nullptr;
                              if (!FindComponentOn(found, typeName, accept, &cast)) {
                                  c.Error(line, "reference '" + text + "': object '" + found->Name() +
                                                    "' has no fitting component");
                                  return false;
                              }
                              *target = cast;
                              return true;
                          },
                          context.Locate(node)});
}

// Fills only the member that belongs to kind; ReadEvent relies on arg.s staying empty for the
// other kinds.
MethodArg ReadMethodArg(const ContentNode& node, ArgKind kind, LoadContext& context) {
    MethodArg arg;
    arg.kind = kind;
    switch (kind) {
        case ArgKind::None: break;
        case ArgKind::Bool: ReadScalar(node, arg.b, context, "true or false"); break;
        case ArgKind::Int: ReadScalar(node, arg.i, context, "a whole number"); break;
        case ArgKind::Float: ReadScalar(node, arg.f, context, "a number"); break;
        case ArgKind::String: ReadScalar(node, arg.s, context, "a text"); break;
    }
    return arg;
}

// An event is a list of listeners: { target: path#Type, call: Method, arg: value }.
void ReadEvent(const ContentNode& node, Event& event, LoadContext& context) {
    if (node.IsNull()) return;
    if (!node.IsSequence()) {
        context.Error(node, "field '" + context.currentField + "' wants a list of listeners");
        return;
    }
    auto& listeners = event.MutableListeners();
    size_t first = listeners.size();
    // The slots are made in one go because the closures below keep pointers into this vector: with
    // 2 listeners present and 3 entries, slots 2 to 4 are filled. Growing it again before the
    // references are bound could leave those pointers dangling. A rejected entry keeps its slot
    // with an empty call, which Invoke skips.
    listeners.resize(first + node.size());
    for (size_t i = 0; i < node.size(); ++i) {
        const ContentNode entry = node[i];
        int line = LineOf(entry);
        if (!entry.IsMap() || !entry["target"] || !entry["call"]) {
            context.Error(entry, "listener of '" + context.currentField + "' wants target and call");
            continue;
        }
        std::string text, method, path, typeName;
        if (!ReadScalar(entry["target"], text, context, "a listener target path#Type") ||
            !ReadScalar(entry["call"], method, context, "a method name"))
            continue;
        SplitReference(text, path, typeName);
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type || !type->isComponent) {
            context.Error(entry, "listener target '" + text + "' names no component type");
            continue;
        }
        const MethodInfo* info = type->FindMethod(method);
        if (!info) {
            context.Error(entry, "type '" + typeName + "' has no method '" + method + "' that content can call");
            continue;
        }
        // Both sides are equal when a method without an argument gets none, or one with an
        // argument gets one. A None method with arg written gives true != false and is reported.
        if ((info->arg == ArgKind::None) != !entry["arg"]) {
            context.Error(entry, "method '" + method + "' " + (info->arg == ArgKind::None ? "takes no arg" : "wants an arg"));
            continue;
        }
        MethodArg arg = info->arg == ArgKind::None ? MethodArg{} : ReadMethodArg(entry["arg"], info->arg, context);
        if (context.collectsForCheck && info->argKind != FieldKind::Value && !arg.s.empty())
            context.AddUse({info->argKind, arg.s, context.Locate(entry["arg"]), context.currentObject, nullptr, nullptr,
                            context.currentField + "." + method});
        Event::Listener* slot = &listeners[first + i];
        slot->description = text + "." + method;
        auto call = info->call;
        auto cast = type->cast;
        context.AddReference({context.currentObject, path, line, context.currentField,
                              [slot, call, cast, arg, type, text](SceneObject* found, const std::string&, LoadContext& c, int l) {
                                  for (int k = 0; k < found->ComponentCount(); ++k) {
                                      Component* comp = found->ComponentAt(k);
                                      if (!type->isInstance(comp)) continue;
                                      void* self = cast(comp);
                                      // self is a raw pointer, so the listener keeps a weak token
                                      // of the object beside it and does nothing once that has
                                      // expired. The token does not keep the object alive.
                                      std::weak_ptr<void> token = found->LifeToken();
                                      slot->call = [token, call, self, arg] {
                                          if (!token.expired()) call(self, arg);
                                      };
                                      return true;
                                  }
                                  c.Error(l, "listener target '" + text + "' not found on '" + found->Name() + "'");
                                  return false;
                              },
                              context.Locate(entry)});
    }
}

// ---- asset cache ----

namespace {
std::map<std::string, std::shared_ptr<const void>>& Assets() {
    static std::map<std::string, std::shared_ptr<const void>> assets;
    return assets;
}
}  // namespace

// Both go together: the shared locations are keyed by addresses of values inside assets, and a
// freed address may be used again by another value, which would then be given the wrong place.
void AssetCache::Clear() {
    Assets().clear();
    LoadContext::ForgetSharedLocations();
}

std::shared_ptr<const void> AssetCache::Cached(const std::string& key) {
    auto it = Assets().find(key);
    return it == Assets().end() ? nullptr : it->second;
}

void AssetCache::Store(const std::string& key, std::shared_ptr<const void> asset) { Assets()[key] = std::move(asset); }

// Reads one asset file into target and returns whether that went without errors; on false, target
// may be partly filled. Storing the result in the cache is left to the caller.
bool AssetCache::ReadFile(const std::string& path, const TypeInfo& info, void* target, LoadContext& context,
                          const SourceLocation& at) {
    std::string missing;
    const std::shared_ptr<const ContentDocument> document = ContentFiles::Open(path, missing);
    if (!document) {
        context.Add(at, "field '" + context.currentField + "': asset '" + path + "' " +
                            (missing == "not found" ? missing : "cannot be read: " + missing));
        return false;
    }
    // The asset gets a context of its own so that its problems are placed in the asset file, not
    // in the file that names it.
    LoadContext assetContext(path);
    assetContext.currentObject = context.currentObject;
    assetContext.collectsForCheck = context.collectsForCheck;
    const ContentNode root = document->Root();
    if (document->Failed()) {
        assetContext.Error(document->ErrorLine(), document->Error());
    } else if (!root.IsMap()) {
        assetContext.Error(root, "an asset file holds a map of fields");
    } else {
        ReadRecordFields(info, target, root, assetContext, "type");
    }
    // References inside data assets are not supported: they are shared by scenes.
    if (!assetContext.TakeReferences().empty()) assetContext.Error(0, "an asset cannot refer to scene objects");
    // Merged even after errors, so the caller's context reports them. The return value looks at
    // this asset alone, and warnings do not make it fail.
    context.Merge(assetContext);
    return !assetContext.HasErrors();
}

}  // namespace Platform
