#include "platform/files/web/WebFileSystem.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace Platform {
namespace {

extern "C" {
// From tworooms_library.js.
void tworooms_store_persist();
char* tworooms_store_refusal();  // malloc'd; null while the store works
int tworooms_store_available();
}

// Why the browser refused the last store; empty when it worked.
std::string Refusal() {
    std::unique_ptr<char, decltype(&std::free)> text(tworooms_store_refusal(), &std::free);
    return text ? std::string(text.get()) : std::string();
}

}  // namespace

bool WebFileSystem::StoreAvailable() { return tworooms_store_available() != 0; }

template <class Change> FileStatus WebFileSystem::Persisted(Change change) {
    if (std::string why = Refusal(); !why.empty()) {
        tworooms_store_persist();  // try again: the next write sees whether it worked
        return FileStatus::Fail("no space left in the browser's storage (" + why + ")");
    }
    FileStatus status = change();
    if (status) tworooms_store_persist();
    return status;
}

FileStatus WebFileSystem::CreateFolder(const std::string& path) {
    return Persisted([&] { return DiskFileSystem::CreateFolder(path); });
}

FileStatus WebFileSystem::DeleteFolder(const std::string& path) {
    return Persisted([&] { return DiskFileSystem::DeleteFolder(path); });
}

FileStatus WebFileSystem::WriteFileAtomic(const std::string& path, std::string_view contents) {
    return Persisted([&] { return DiskFileSystem::WriteFileAtomic(path, contents); });
}

FileStatus WebFileSystem::RenameFile(const std::string& from, const std::string& to) {
    return Persisted([&] { return DiskFileSystem::RenameFile(from, to); });
}

}  // namespace Platform
