#pragma once
// The registry of content types by their class names: components (which the loader
// can create and fill) and plain records (nested values and data assets). Each type
// lists its fields and callable methods once, in a static Describe, so the loader
// can build it and the content checker can validate it.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/content/FieldKind.h"

namespace Platform {

class Component;
class ContentNode;
class LoadContext;

struct TypeInfo;

struct FieldInfo {
    std::string name;
    // Reads the node into the field of `target` (an object of the described type).
    std::function<void(void* target, const ContentNode& node, LoadContext& context)> read;
    // For the authoring reference and the content checker:
    FieldKind kind = FieldKind::Value;
    std::string doc;       // one line: what the field does
    std::string typeName;  // as an author reads it ("list of ItemObtainGroup")
    std::function<std::string(const void* target)> show;  // the field's value in `target`, as content writes it
    const TypeInfo* record = nullptr;                     // the described record the field holds, if any
};

enum class ArgKind { None, Bool, Int, Float, String };

struct MethodArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
};

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(void* target, const MethodArg& arg)> call;
    FieldKind argKind = FieldKind::Value;  // what a text argument names (a view id, an item id...)
};

struct TypeInfo {
    std::string name;
    std::string readableName;  // records: the class name without its namespace
    std::string doc;           // one or two lines on what the type is for (the authoring reference)
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::string shorthandField;  // a scalar node sets this field alone
    bool isComponent = false;
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::function<bool(const Component*)> isInstance;    // components: dynamic type check
    std::function<void*(Component*)> cast;               // components: to the described type
    std::function<std::shared_ptr<void>()> makeRecord;   // records: a default-made value (for the reference)

    const FieldInfo* FindField(const std::string& field) const;
    const MethodInfo* FindMethod(const std::string& method) const;
};

// A type is described when it is first looked up, not when it is registered: a run
// pays only for the types its content uses (the page's start describes the few types
// of its first scenes instead of all of them).
class TypeRegistry {
public:
    using Describer = TypeInfo (*)(const std::string& name);

    static TypeRegistry& Instance();

    void Add(const std::string& name, Describer describe);
    const TypeInfo* Find(const std::string& name) const;
    std::vector<const TypeInfo*> All() const;

private:
    struct Entry {
        Describer describe = nullptr;
        std::optional<TypeInfo> info;  // once described
    };
    const TypeInfo& Described(Entry& entry, const std::string& name) const;

    mutable std::recursive_mutex mutex_;  // a type's description may look up another
    mutable std::map<std::string, Entry> byName_;
};

}  // namespace Platform
