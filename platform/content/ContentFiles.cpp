/*
 * Hands out parsed content documents, taking them from a binary pack or from YAML files and
 * reusing one already parsed where it can. Open locks the shared State, lets Pack decide whether a
 * pack is in use, then goes on to FromPack or FromYaml; a document the pack cannot decode falls
 * back to FromYaml. The pack is opened on demand, and the result, good or bad, stands until
 * UsePack or Forget resets it. The helpers that take a State expect its mutex to be held already.
 */
#include "platform/content/ContentFiles.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "platform/content/ContentPack.h"
#include "platform/content/ContentRoot.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace Platform {
namespace {

// The text is kept beside its document so that FromYaml can recognise an unchanged file by its
// contents.
struct ReadFile {
    std::string text;
    std::shared_ptr<const ContentDocument> document;
};

struct State {
    std::mutex mutex;
    std::string packFile;  // given by UsePack; empty for the default
    bool packTried = false;
    std::unique_ptr<ContentPack> pack;
    // Documents read from the pack while something still holds them (a scene's
    // templates); reading one again is cheap, so nothing keeps them for later.
    std::map<std::string, std::weak_ptr<const ContentDocument>> fromPack;
    std::map<std::string, ReadFile> fromYaml;  // by full path
};

State& Files() {
    static State state;
    return state;
}

std::string DefaultPackFile() {
    if (ContentRoot::FolderWasSet()) return {};
    return ContentRoot::GeneratedFolder() + "/content.pack";
}

// The pack in use, opened on first use; null when there is none or it is damaged.
ContentPack* Pack(State& state) {
    // A pack named through UsePack wins over a set folder; the default pack does not. The test
    // comes before packTried, so setting a folder later also stops an already opened default pack
    // from being used.
    if (state.packFile.empty() && ContentRoot::FolderWasSet()) return nullptr;
    if (state.packTried) return state.pack.get();
    // Set before the attempt, so a failed one is not repeated, nor its error logged again, at the
    // next Open.
    state.packTried = true;
    const std::string file = state.packFile.empty() ? DefaultPackFile() : state.packFile;
    std::error_code missing;
    if (file.empty() || !std::filesystem::is_regular_file(file, missing)) return nullptr;
    auto pack = std::make_unique<ContentPack>();
    std::string error;
    if (!pack->OpenFile(file, error)) {
        Log::Error("content pack " + file + ": " + error + "; reading the YAML files of " + ContentRoot::Folder());
        return nullptr;
    }
    state.pack = std::move(pack);
    return state.pack.get();
}

// The file is read on every call and only the parsing is saved: the cached document is returned
// when the text is identical. A changed file replaces the entry, while holders of the old document
// keep theirs.
std::shared_ptr<const ContentDocument> FromYaml(State& state, const std::string& path, std::string& error) {
    const std::string fullPath = ContentRoot::Resolve(path);
    std::string text;
    if (FileStatus status = TextFile::Read(fullPath, text); !status) {
        error = "not found";
        return nullptr;
    }
    auto cached = state.fromYaml.find(fullPath);
    if (cached != state.fromYaml.end() && cached->second.text == text) return cached->second.document;
    std::shared_ptr<const ContentDocument> document = ContentDocument::FromYaml(text, path);
    state.fromYaml[fullPath] = {std::move(text), document};
    return document;
}

std::shared_ptr<const ContentDocument> FromPack(State& state, ContentPack& pack, const std::string& path,
                                                std::string& error) {
    // An expired entry fails to lock and falls through to a fresh read, which overwrites it below.
    auto cached = state.fromPack.find(path);
    if (cached != state.fromPack.end())
        if (std::shared_ptr<const ContentDocument> held = cached->second.lock()) return held;
    if (!pack.Has(path)) {
        error = "not found";
        return nullptr;
    }
    std::string damage;
    std::shared_ptr<const ContentDocument> document = pack.Read(path, damage);
    if (!document) {
        Log::Error("content pack " + ContentFiles::PackFile() + ": " + damage + "; reading " + path + " from " +
                   ContentRoot::Folder());
        // The fallback is not entered in fromPack, so the next Open of this path tries the pack
        // and logs again.
        document = FromYaml(state, path, error);
        if (!document) error = "the content pack is damaged (" + damage + ") and the YAML file is " + error;
        return document;
    }
    state.fromPack[path] = document;
    return document;
}

}  // namespace

std::shared_ptr<const ContentDocument> ContentFiles::Open(const std::string& contentPath, std::string& error) {
    State& state = Files();
    std::lock_guard<std::mutex> lock(state.mutex);
    // An absolute path goes straight to the file on disk, even while a pack is in use.
    const bool absolute = !contentPath.empty() && contentPath.front() == '/';
    if (ContentPack* pack = absolute ? nullptr : Pack(state)) return FromPack(state, *pack, contentPath, error);
    return FromYaml(state, contentPath, error);
}

std::shared_ptr<const ContentDocument> ContentFiles::FromText(const std::string& text, const std::string& file) {
    return ContentDocument::FromYaml(text, file);
}

// Leaves fromYaml alone, since its entries are compared with the file's text at each use.
void ContentFiles::UsePack(const std::string& packFile) {
    State& state = Files();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.packFile = packFile;
    state.packTried = false;
    state.pack.reset();
    state.fromPack.clear();
}

// Not a plain query: the first call may open the pack and log its damage.
bool ContentFiles::UsingPack() {
    State& state = Files();
    std::lock_guard<std::mutex> lock(state.mutex);
    return Pack(state) != nullptr;
}

// Takes no lock because FromPack calls it while Open holds the mutex, which is not recursive.
std::string ContentFiles::PackFile() {
    State& state = Files();
    return state.packFile.empty() ? DefaultPackFile() : state.packFile;
}

// Keeps packFile, so a pack chosen with UsePack is the one opened again.
void ContentFiles::Forget() {
    State& state = Files();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.packTried = false;
    state.pack.reset();
    state.fromPack.clear();
    state.fromYaml.clear();
}

}  // namespace Platform
