/*
 * Stores a describer function under each type name and runs it the first time Find or All reaches
 * that type, then hands out pointers to the kept result. The lock is held while a describer runs.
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
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Add(const std::string& name, Describer describe) {
    std::lock_guard lock(mutex_);
    // The first registration stays in force, so a TypeInfo already handed out is not replaced
    // under its users.
    if (byName_.count(name)) {
        Log::Error("Content type [ " + name + " ] is registered twice");
        return;
    }
    byName_.emplace(name, Entry{describe, std::nullopt});
}

const TypeInfo& TypeRegistry::Described(Entry& entry, const std::string& name) const {
    // Later calls reuse the stored info. Its address stays valid as types are added, because
    // std::map does not move its entries.
    if (!entry.info) entry.info = entry.describe(name);
    return *entry.info;
}

const TypeInfo* TypeRegistry::Find(const std::string& name) const {
    std::lock_guard lock(mutex_);
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &Described(it->second, it->first);
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::lock_guard lock(mutex_);
    std::vector<const TypeInfo*> out;
    for (auto& [name, entry] : byName_) out.push_back(&Described(entry, name));
    return out;
}

}  // namespace Platform
