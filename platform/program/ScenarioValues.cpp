/*
 * Reads numbers out of scenario words and words the message for a refused one. Both number kinds
 * follow one rule: the whole word must parse and lie within min and max, both included, or the
 * result is false and `out` keeps its old value. The float and int forms go through the wider
 * ones, so the checks exist once per kind.
 */
#include "platform/program/ScenarioValues.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace Platform {

bool ScenarioValues::Number(const std::string& word, double min, double max, double& out) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12px" is caught by stop != end.
    // It also accepts "inf" and "nan"; nan would slip past both range comparisons, hence isfinite.
    if (word.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < min || value > max)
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
    // Cannot overflow, since the bounds were ints.
    out = static_cast<int>(value);
    return true;
}

namespace {
std::string Shown(double value) {
    // Whole numbers print without decimals, 64 as "64" and 0.5 as "0.5"; the 1e15 limit keeps the
    // cast within long long.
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
