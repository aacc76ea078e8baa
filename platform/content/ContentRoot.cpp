/*
 * Maps a content path to a file on disk by trying the generated folder first and then the content
 * folder. Both folders and the was-set flag are function-local statics, built on first use and
 * replaced through the setters. Paths already handed out do not follow a later change, so the
 * folders need setting before assets are resolved.
 */
#include "platform/content/ContentRoot.h"

#include <filesystem>
#include <system_error>

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The program's data folder under its prefix: share/tworooms beside bin/ once
// installed, or at the top of the build tree (which mirrors that layout), looked for
// from the executable's own folder upwards, two levels at most (build/tests/...).
std::string FindDataFolder() {
    std::error_code error;
    fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) return "share/tworooms";
    // For /opt/app/bin/game this tries /opt/app/bin, /opt/app and /opt; a candidate counts only if
    // it has a content folder inside.
    for (int level = 0; level < 3 && !folder.empty(); ++level, folder = folder.parent_path()) {
        fs::path candidate = folder / "share" / "tworooms";
        if (fs::is_directory(candidate / "content", error)) return candidate.string();
        // The root folder is its own parent, so there is nothing further up to try.
        if (folder == folder.parent_path()) break;
    }
    return "share/tworooms";
}

const std::string& DataFolder() {
    static const std::string folder = FindDataFolder();
    return folder;
}

std::string& ContentFolder() {
    static std::string folder = DataFolder() + "/content";
    return folder;
}

std::string& Generated() {
    static std::string folder = DataFolder() + "/generated";
    return folder;
}

std::string Join(const std::string& folder, const std::string& path) {
    if (folder.empty()) return path;
    if (folder.back() == '/') return folder + path;
    return folder + "/" + path;
}

bool& FolderSet() {
    static bool set = false;
    return set;
}

}  // namespace

void ContentRoot::SetFolder(std::string folder) {
    ContentFolder() = std::move(folder);
    FolderSet() = true;
}
bool ContentRoot::FolderWasSet() { return FolderSet(); }
const std::string& ContentRoot::Folder() { return ContentFolder(); }
void ContentRoot::SetGeneratedFolder(std::string folder) { Generated() = std::move(folder); }
const std::string& ContentRoot::GeneratedFolder() { return Generated(); }

std::string ContentRoot::Resolve(const std::string& contentPath) {
    if (!contentPath.empty() && contentPath.front() == '/') return contentPath;
    // An empty generated folder switches this lookup off. The error code keeps is_regular_file
    // from throwing, so a file that cannot be examined falls through to the content folder.
    if (!Generated().empty()) {
        std::string generated = Join(Generated(), contentPath);
        std::error_code error;
        if (std::filesystem::is_regular_file(generated, error)) return generated;
    }
    return Join(ContentFolder(), contentPath);
}

}  // namespace Platform
