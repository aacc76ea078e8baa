#include "platform/content/ContentRoot.h"

#include <filesystem>

#ifndef TWOROOMS_CONTENT_DIR
#define TWOROOMS_CONTENT_DIR "content"
#endif
#ifndef TWOROOMS_GENERATED_DIR
#define TWOROOMS_GENERATED_DIR "generated"
#endif

namespace Platform {
namespace {
std::string& FolderValue() {
    static std::string folder = TWOROOMS_CONTENT_DIR;
    return folder;
}
std::string& GeneratedValue() {
    static std::string folder = TWOROOMS_GENERATED_DIR;
    return folder;
}
}  // namespace

void ContentRoot::SetFolder(std::string folder) { FolderValue() = std::move(folder); }
const std::string& ContentRoot::Folder() { return FolderValue(); }
void ContentRoot::SetGeneratedFolder(std::string folder) { GeneratedValue() = std::move(folder); }
const std::string& ContentRoot::GeneratedFolder() { return GeneratedValue(); }

std::string ContentRoot::Resolve(const std::string& contentPath) {
    std::filesystem::path generated = std::filesystem::path(GeneratedFolder()) / contentPath;
    std::error_code error;
    if (std::filesystem::exists(generated, error)) return generated.string();
    return (std::filesystem::path(Folder()) / contentPath).string();
}

}  // namespace Platform
