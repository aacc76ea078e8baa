#pragma once
// Data assets (text tables, talk and hint data, motion configurations...) read from
// content files by path, once per run, and shared read-only by every user.
#include <map>
#include <memory>
#include <string>

#include "platform/content/LoadContext.h"
#include "platform/content/TypeRegistry.h"

namespace Platform {

class AssetCache {
public:
    // Reads the YAML file at the content path into a new R (fields by `info`), or
    // returns the one read before. Problems go to `context`; null when the file is unusable.
    template <class R>
    static std::shared_ptr<const R> Load(const std::string& path, const TypeInfo& info, LoadContext& context,
                                         const SourceLocation& at) {
        std::string key = info.name + "|" + path;
        if (auto found = Cached(key)) return std::static_pointer_cast<const R>(found);
        auto made = std::make_shared<R>();
        if (!ReadFile(path, info, made.get(), context, at)) return nullptr;
        Store(key, made);
        return made;
    }
    // The asset read before from the path, or null (reads nothing).
    template <class R> static std::shared_ptr<const R> Find(const std::string& path, const TypeInfo& info) {
        return std::static_pointer_cast<const R>(Cached(info.name + "|" + path));
    }
    static void Clear();

private:
    static std::shared_ptr<const void> Cached(const std::string& key);
    static void Store(const std::string& key, std::shared_ptr<const void> asset);
    static bool ReadFile(const std::string& path, const TypeInfo& info, void* target, LoadContext& context,
                         const SourceLocation& at);
};

}  // namespace Platform
