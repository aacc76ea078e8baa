#pragma once
// Where content paths ("pictures/ui/arrow.svg", "sounds/se_tap.wav") live on disk.
// Two folders: the content folder and the folder of files generated at build time (the
// sounds). Both default to the program's own data folder, share/tworooms/ under its
// prefix (bin/.. once installed; the build tree has the same layout, its content a
// link to the source tree's). main may set the content folder once at start-up
// (--content); everything that opens an asset resolves its path here.
#include <string>

namespace Platform {

class ContentRoot {
public:
    // The content folder; defaults to share/tworooms/content under the program's prefix.
    static void SetFolder(std::string folder);
    static const std::string& Folder();
    // Whether a content folder was named (SetFolder): its YAML is then read, not the pack.
    static bool FolderWasSet();
    // The folder of build-generated assets; defaults to share/tworooms/generated.
    static void SetGeneratedFolder(std::string folder);
    static const std::string& GeneratedFolder();

    // The file a content path names: a generated file when the generated folder has one,
    // otherwise the file in the content folder (whether it exists or not). Absolute
    // paths are returned unchanged.
    static std::string Resolve(const std::string& contentPath);
};

}  // namespace Platform
