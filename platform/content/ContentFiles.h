#pragma once
// The parsed content documents by content path ("scenes/TitleScene.yaml"), from the
// content pack when one is in use, otherwise from the YAML files of the content
// folder. The pack is used when it is there (generated/content.pack) and no content
// folder was named (ContentRoot::SetFolder, --content): authors' YAML is read as it
// is, the program's own content from its pack. A damaged pack is reported and the
// YAML files are read instead (all of them when its table is damaged, the one file
// when a document is).
#include <memory>
#include <string>

#include "platform/content/ContentDocument.h"

namespace Platform {

class ContentFiles {
public:
    // The document of a content path: null (with `error` set) when there is no such
    // file; a document whose Failed() says why when its text did not parse. The same
    // document is handed out again while the file is unchanged.
    static std::shared_ptr<const ContentDocument> Open(const std::string& contentPath, std::string& error);
    // A document of YAML text that is not a content file (tests, fuzzing, tools).
    static std::shared_ptr<const ContentDocument> FromText(const std::string& text, const std::string& file);

    // Reads content from this pack from now on (the web program's own); an empty
    // path goes back to the default.
    static void UsePack(const std::string& packFile);
    // Whether documents come from a pack, and its file.
    static bool UsingPack();
    static std::string PackFile();
    // Forgets the documents read so far (and the pack, which is opened again).
    static void Forget();
};

}  // namespace Platform
