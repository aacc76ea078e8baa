#pragma once
// Where content paths ("pictures/ui/arrow.svg", "sounds/se_tap.wav") live on disk.
// Two folders: the content folder of the source tree (or the one given on the command
// line) and the folder of files generated at build time (the sounds). main sets both
// once at start-up; everything that opens an asset resolves its path here.
#include <string>

namespace Platform {

class ContentRoot {
public:
    // The content folder; defaults to the one the program was built from.
    static void SetFolder(std::string folder);
    static const std::string& Folder();
    // The folder of build-generated assets; defaults to the build tree's generated/.
    static void SetGeneratedFolder(std::string folder);
    static const std::string& GeneratedFolder();

    // The file a content path names: a generated file when the generated folder has one,
    // otherwise the file in the content folder (whether it exists or not). Absolute
    // paths are returned unchanged.
    static std::string Resolve(const std::string& contentPath);
};

}  // namespace Platform
