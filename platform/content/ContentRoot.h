#pragma once
// Where content paths point: the content folder (scenes, texts, pictures, recipes)
// and the folder of files generated from content at build time (sounds).
#include <string>

namespace Platform {

class ContentRoot {
public:
    static void SetFolder(std::string folder);
    static const std::string& Folder();
    static void SetGeneratedFolder(std::string folder);
    static const std::string& GeneratedFolder();
    // Full path of a content path: a generated file when one exists, else the content file.
    static std::string Resolve(const std::string& contentPath);
};

}  // namespace Platform
