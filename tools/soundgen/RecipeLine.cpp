/*
 * Turns the words of one recipe line into numbers and words its mistakes. Errors go to the list
 * the line refers to, so a failed read returns false and parsing can carry on.
 */
#include "RecipeLine.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace SoundGen {

bool ToNumber(const std::string& word, double& out) {
    char* end = nullptr;
    out = std::strtod(word.c_str(), &end);
    // The end pointer must reach the word's end, so "12x" fails, as do "inf" and "nan", which
    // strtod itself accepts.
    return !word.empty() && end == word.c_str() + word.size() && std::isfinite(out);
}

void RecipeLine::Error(const std::string& what) const {
    errors.push_back("line " + std::to_string(number) + ": " + what);
}

// Needs at least the keyword in words, or the count below wraps around. After a false return, out
// may hold the numbers before the bad word, so callers must not use it.
bool RecipeLine::Numbers(size_t min, size_t max, std::vector<double>& out) const {
    out.clear();
    size_t count = words.size() - 1;
    if (count < min || count > max) {
        std::ostringstream message;
        message << "'" << words[0] << "' takes ";
        if (min == max) message << min; else message << min << " to " << max;
        message << " number" << (max == 1 ? "" : "s");
        Error(message.str());
        return false;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        double v = 0;
        if (!ToNumber(words[i], v)) {
            Error("'" + words[i] + "' is not a number");
            return false;
        }
        out.push_back(v);
    }
    return true;
}

}  // namespace SoundGen
