#pragma once
// What a content load collects while it reads one file: the problems found (with
// file and line), and the references to resolve once the whole tree is built.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class SceneObject;
class Component;

struct ContentProblem {
    std::string file;
    int line = 0;  // 1-based; 0 when unknown
    std::string message;
    std::string Text() const;
};

class LoadContext {
public:
    explicit LoadContext(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    void Error(int line, std::string message) { problems_.push_back({file_, line, std::move(message)}); }
    bool HasErrors() const { return !problems_.empty(); }
    const std::vector<ContentProblem>& Problems() const { return problems_; }
    void Merge(const LoadContext& other) {
        problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
    }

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
    };
    void AddReference(PendingReference reference) { references_.push_back(std::move(reference)); }
    std::vector<PendingReference> TakeReferences() { return std::move(references_); }

    // Deferred work after references are bound (event listeners resolve their methods).
    std::vector<std::function<void(LoadContext&)>> afterBind;

private:
    std::string file_;
    std::vector<ContentProblem> problems_;
    std::vector<PendingReference> references_;
};

}  // namespace Platform
