#include "testkit/platform/ScenarioValues.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace Platform {

bool ScenarioValues::Number(const std::string& word, double min, double max, double& out) {
    // strtod, not from_chars: the web build's standard library has no floating-point
    // from_chars. The program never changes the C locale, so '.' is the decimal point.
    // A word strtod would read differently from a plain decimal (spaces, hex, "inf",
    // "nan") is refused before it is read.
    if (word.empty() || word.find_first_not_of("0123456789.+-eE") != std::string::npos) return false;
    errno = 0;
    char* stop = nullptr;
    const double value = std::strtod(word.c_str(), &stop);
    if (errno == ERANGE || stop != word.c_str() + word.size() || !std::isfinite(value) || value < min || value > max)
        return false;
    out = value;
    return true;
}

bool ScenarioValues::Number(const std::string& word, double min, double max, float& out) {
    double value = 0;
    if (!Number(word, min, max, value)) return false;
    out = static_cast<float>(value);
    return true;
}

bool ScenarioValues::Integer(const std::string& word, long long min, long long max, long long& out) {
    long long value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc() || stop != end || value < min || value > max) return false;
    out = value;
    return true;
}

bool ScenarioValues::Integer(const std::string& word, int min, int max, int& out) {
    long long value = 0;
    if (!Integer(word, static_cast<long long>(min), static_cast<long long>(max), value)) return false;
    out = static_cast<int>(value);
    return true;
}

namespace {
std::string Shown(double value) {
    if (value == std::floor(value) && std::fabs(value) < 1e15) return std::to_string(static_cast<long long>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}
}  // namespace

std::string ScenarioValues::Wanted(const std::string& what, const std::string& kind, double min, double max,
                                   const std::string& word) {
    return what + " takes " + kind + " from " + Shown(min) + " to " + Shown(max) + ", not '" + word + "'";
}

}  // namespace Platform
