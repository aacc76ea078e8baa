/*
 * Keeps type descriptions in a map by registered name and hands out pointers into it. Add does not
 * replace or remove entries, and map nodes do not move, so those pointers stay valid while further
 * types are added.
 */
#include "platform/content/TypeRegistry.h"

#include "platform/log/Log.h"

namespace Platform {

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
    for (const FieldInfo& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method) const {
    for (const MethodInfo& m : methods)
        if (m.name == method) return &m;
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    // Built on the first call, so static initialisers in other source files can already use it.
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(TypeInfo info) {
    if (byName_.count(info.name)) {
        Log::Error("Content type [ " + info.name + " ] is registered twice");
        return;
    }
    std::string name = info.name;
    byName_.emplace(name, std::move(info));
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const TypeInfo* TypeRegistry::FindByType(const std::type_info& type) const {
    // Two lookups, type_info name to registered name to entry; null when either one finds nothing.
    auto it = nameByType_.find(type.name());
    return it == nameByType_.end() ? nullptr : Find(it->second);
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : byName_) out.push_back(&info);
    return out;
}

}  // namespace Platform
