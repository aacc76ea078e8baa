/*
 * Turns content paths into disk paths by trying the generated folder first and falling back to the
 * content folder. Both folders are static strings that start from compile-time defaults, so a
 * setter affects only later calls to Resolve.
 */
#include "platform/content/ContentRoot.h"

#include <filesystem>
#include <system_error>

#ifndef TWOROOMS_CONTENT_DIR
#define TWOROOMS_CONTENT_DIR "content"
#endif
#ifndef TWOROOMS_GENERATED_DIR
#define TWOROOMS_GENERATED_DIR "generated"
#endif

namespace Platform {
namespace {

std::string& ContentFolder() {
    static std::string folder = TWOROOMS_CONTENT_DIR;
    return folder;
}

std::string& Generated() {
    static std::string folder = TWOROOMS_GENERATED_DIR;
    return folder;
}

// Join("content", "a.wav") and Join("content/", "a.wav") both give "content/a.wav".
std::string Join(const std::string& folder, const std::string& path) {
    if (folder.empty()) return path;
    if (folder.back() == '/') return folder + path;
    return folder + "/" + path;
}

}  // namespace

void ContentRoot::SetFolder(std::string folder) { ContentFolder() = std::move(folder); }
const std::string& ContentRoot::Folder() { return ContentFolder(); }
void ContentRoot::SetGeneratedFolder(std::string folder) { Generated() = std::move(folder); }
const std::string& ContentRoot::GeneratedFolder() { return Generated(); }

std::string ContentRoot::Resolve(const std::string& contentPath) {
    if (!contentPath.empty() && contentPath.front() == '/') return contentPath;
    // An empty generated folder switches this lookup off.
    if (!Generated().empty()) {
        std::string generated = Join(Generated(), contentPath);
        std::error_code error;
        // The error_code overload makes a missing file a plain false instead of an exception.
        if (std::filesystem::is_regular_file(generated, error)) return generated;
    }
    return Join(ContentFolder(), contentPath);
}

}  // namespace Platform
