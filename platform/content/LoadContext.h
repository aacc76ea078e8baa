#pragma once
// What a content load collects while it reads one file: the problems found (with
// the file and line of the faulty text, template files included), the references to
// resolve once the whole tree is built, where each field value was written, and the
// values of fields with a meaning (flag keys, item ids, asset paths...) for the
// content checker.
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/content/FieldKind.h"

namespace Platform {

class SceneObject;
class Component;
class ContentNode;

// The file and line of a piece of content text, and for text of a template the
// place that used the template ("scenes/Room1Scene.yaml:74"; empty otherwise).
struct SourceLocation {
    std::string file;
    int line = 0;  // 1-based; 0 when unknown
    std::string usedBy;
};

enum class Severity { Error, Warning, Note };

struct ContentProblem {
    std::string file;
    int line = 0;  // 1-based; 0 when unknown
    std::string message;
    std::string usedBy;  // where the template holding the faulty text was used
    Severity severity = Severity::Error;
    int moreUses = 0;  // further uses of the template with the same fault (after folding)
    std::string Text() const;
};

// Problems that differ only in the template use are one fault: kept once, in their
// first order, with the count of the other uses.
std::vector<ContentProblem> FoldProblems(const std::vector<ContentProblem>& problems);

// A value given to a field with a meaning (FieldKind), as the loader read it.
struct FieldUse {
    FieldKind kind;
    std::string value;
    SourceLocation at;
    const SceneObject* object = nullptr;      // the object being built (the first user, for data assets)
    const void* record = nullptr;             // the component or record holding the field
    const std::type_info* recordType = nullptr;
    std::string field;                        // as content wrote it, "obtainItems.itemID"
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    void Error(int line, std::string message) { Add(SourceLocation{file_, line, ""}, std::move(message)); }
    // At the node's own file and line (a template's text names its template file).
    void Error(const ContentNode& at, std::string message);
    void Warning(const SourceLocation& at, std::string message);
    void Add(ContentProblem problem) { problems_.push_back(std::move(problem)); }
    void Add(const SourceLocation& at, std::string message, Severity severity = Severity::Error) {
        problems_.push_back({at.file, at.line, std::move(message), at.usedBy, severity, 0});
    }
    bool HasErrors() const;
    const std::vector<ContentProblem>& Problems() const { return problems_; }
    void Merge(const LoadContext& other);

    // Where a node's text is written, with the current template use when it is in a
    // template file.
    SourceLocation Locate(const ContentNode& node) const;

    // The template uses being built, innermost last (pushed by the loader).
    std::vector<SourceLocation> useSites;
    std::string UseSite() const { return useSites.empty() ? std::string{} : Text(useSites.back()); }
    static std::string Text(const SourceLocation& at);

    // On for the content checker: the load keeps where each value was written and the
    // values of fields with a meaning (a game load has no use for them).
    bool collectsForCheck = false;

    // Where the value at an address (a component, an object, a field) was written;
    // null when content did not write it.
    void Remember(const void* address, SourceLocation at) {
        if (collectsForCheck) written_[address] = std::move(at);
    }
    const SourceLocation* Where(const void* address) const;
    // The place of the first address that content wrote; the file alone when none.
    SourceLocation Place(std::initializer_list<const void*> addresses) const;
    // Data assets' places are shared by every load; cleared with the asset cache.
    static void ForgetSharedLocations();

    void AddUse(FieldUse use) {
        if (collectsForCheck) uses_.push_back(std::move(use));
    }
    const std::vector<FieldUse>& Uses() const { return uses_; }

    // Templates by "file#name": those defined and those instantiated.
    std::set<std::string> templatesUsed;
    std::vector<std::pair<std::string, SourceLocation>> templatesDefined;

    // The object whose fields are being read (references are resolved from it).
    SceneObject* currentObject = nullptr;
    std::string currentField;

    // A reference waiting for the tree: resolve() returns false after reporting.
    struct PendingReference {
        SceneObject* from;
        std::string path;
        int line;
        std::string field;
        std::function<bool(SceneObject* target, const std::string& typeName, LoadContext&, int line)> bind;
        SourceLocation at;
    };
    void AddReference(PendingReference reference) { references_.push_back(std::move(reference)); }
    std::vector<PendingReference> TakeReferences() { return std::move(references_); }

    // Deferred work after references are bound (event listeners resolve their methods).
    std::vector<std::function<void(LoadContext&)>> afterBind;

private:
    std::string file_;
    std::vector<ContentProblem> problems_;
    std::vector<PendingReference> references_;
    std::unordered_map<const void*, SourceLocation> written_;
    std::vector<FieldUse> uses_;
};

}  // namespace Platform
