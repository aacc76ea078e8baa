#pragma once
// One problem that a content check found: where, what is wrong, and whether it is an
// error (the content checker fails) or a warning.
#include <string>

namespace Ember {

struct ContentFinding {
    std::string where;
    std::string message;
    bool error = true;
    const void* at = nullptr;  // what content wrote that the finding is about (for its file and line)

    std::string Text() const { return std::string(error ? "error: " : "warning: ") + where + ": " + message; }
};

}  // namespace Ember
