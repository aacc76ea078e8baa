/*
 * Gathers the problems, uses and written places of a load and turns them into readable text. Error
 * places a problem through Locate, and Merge carries the findings of a nested load into the outer
 * one. Places of values are looked up by address, first in the context itself and then in a map
 * shared by all contexts, which Merge fills.
 */
#include "platform/content/LoadContext.h"

#include <map>
#include <set>
#include <tuple>

#include "platform/content/ContentNode.h"

namespace Platform {
namespace {

// Where data assets' values were written: assets are read once and shared by every
// scene, so their places outlive the load that read them.
std::unordered_map<const void*, SourceLocation>& SharedWritten() {
    static std::unordered_map<const void*, SourceLocation> written;
    return written;
}

}  // namespace

std::string ContentProblem::Text() const {
    std::string text = file + ":" + (line > 0 ? std::to_string(line) + ":" : std::string{}) + " ";
    if (severity == Severity::Warning) text += "warning: ";
    if (severity == Severity::Note) text += "note: ";
    text += message;
    if (usedBy.empty()) return text;
    // "... (component ViewUnit)" becomes "... (component ViewUnit; used by ...)".
    std::string uses = "used by " + usedBy + (moreUses > 0 ? " and " + std::to_string(moreUses) + " more" : "");
    if (!text.empty() && text.back() == ')') text.insert(text.size() - 1, "; " + uses);
    else text += " (" + uses + ")";
    return text;
}

// Problems with the same file, line and message become one, kept at its first position; severity
// is not compared. Users A, B, B, A of one problem give usedBy A and one more use, as the set
// counts each user once. Indices are stored because folded may move its elements as it grows.
std::vector<ContentProblem> FoldProblems(const std::vector<ContentProblem>& problems) {
    std::vector<ContentProblem> folded;
    std::map<std::tuple<std::string, int, std::string>, size_t> firstOf;
    std::map<size_t, std::set<std::string>> uses;
    for (const ContentProblem& problem : problems) {
        auto key = std::make_tuple(problem.file, problem.line, problem.message);
        auto found = firstOf.find(key);
        if (found == firstOf.end()) {
            firstOf.emplace(key, folded.size());
            uses[folded.size()].insert(problem.usedBy);
            folded.push_back(problem);
            continue;
        }
        if (uses[found->second].insert(problem.usedBy).second) ++folded[found->second].moreUses;
    }
    return folded;
}

void LoadContext::Error(const ContentNode& at, std::string message) { Add(Locate(at), std::move(message)); }

void LoadContext::Warning(const SourceLocation& at, std::string message) {
    Add(at, std::move(message), Severity::Warning);
}

bool LoadContext::HasErrors() const {
    for (const ContentProblem& problem : problems_)
        if (problem.severity == Severity::Error) return true;
    return false;
}

// Places go to the shared map, not to this context, because assets outlive the load that read
// them. Unbound references are not carried over; ReadFile takes them out before merging.
void LoadContext::Merge(const LoadContext& other) {
    problems_.insert(problems_.end(), other.problems_.begin(), other.problems_.end());
    uses_.insert(uses_.end(), other.uses_.begin(), other.uses_.end());
    templatesUsed.insert(other.templatesUsed.begin(), other.templatesUsed.end());
    templatesDefined.insert(templatesDefined.end(), other.templatesDefined.begin(), other.templatesDefined.end());
    for (const auto& [address, at] : other.written_) SharedWritten()[address] = at;
}

SourceLocation LoadContext::Locate(const ContentNode& node) const {
    SourceLocation at;
    if (!node.File().empty()) {
        at.file = node.File();
        at.line = node.Line();
        // The node was written in another file than the one being loaded, so the use site is added
        // to tell what led there.
        if (at.file != file_) at.usedBy = UseSite();
        return at;
    }
    at.file = file_;
    at.line = node.Line();
    return at;
}

std::string LoadContext::Text(const SourceLocation& at) {
    return at.file + (at.line > 0 ? ":" + std::to_string(at.line) : std::string{});
}

const SourceLocation* LoadContext::Where(const void* address) const {
    auto it = written_.find(address);
    if (it != written_.end()) return &it->second;
    auto shared = SharedWritten().find(address);
    return shared == SharedWritten().end() ? nullptr : &shared->second;
}

SourceLocation LoadContext::Place(std::initializer_list<const void*> addresses) const {
    for (const void* address : addresses)
        if (const SourceLocation* at = address ? Where(address) : nullptr) return *at;
    return SourceLocation{file_, 0, ""};
}

void LoadContext::ForgetSharedLocations() { SharedWritten().clear(); }

}  // namespace Platform
