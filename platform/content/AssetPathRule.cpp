// Content check of the values that name files (pictures, sounds, motion files) and of
// numbers written as text: every path names a file of the content folder (a sound
// its recipe), every number text parses.
#include <charconv>
#include <filesystem>

#include "platform/content/ContentCheck.h"
#include "platform/content/ContentRoot.h"

namespace Platform {
namespace {

bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Sounds are made at build time: "sounds/x.wav" exists once sounds/x.sound does.
bool SoundExists(const std::string& path) {
    if (IsFile(ContentRoot::Resolve(path))) return true;
    std::filesystem::path recipe = std::filesystem::path(path).replace_extension(".sound");
    return IsFile(ContentRoot::Resolve(recipe.string()));
}

bool IsWholeNumber(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void CheckPaths(const Scene&, LoadContext& problems) {
    for (const FieldUse& use : problems.Uses()) {
        bool ok = true;
        switch (use.kind) {
            case FieldKind::Picture:
            case FieldKind::Motion: ok = IsFile(ContentRoot::Resolve(use.value)); break;
            case FieldKind::Sound: ok = SoundExists(use.value); break;
            case FieldKind::NumberText: ok = IsWholeNumber(use.value); break;
            default: continue;
        }
        if (ok) continue;
        if (use.kind == FieldKind::NumberText)
            problems.Add(use.at, "field " + use.field + ": '" + use.value + "' is not a whole number");
        else
            problems.Add(use.at, std::string("field ") + use.field + ": no " + FieldKindName(use.kind) + " file '" +
                                     use.value + "'");
    }
}

const ContentCheckRule kPaths(CheckPaths);

}  // namespace
}  // namespace Platform
