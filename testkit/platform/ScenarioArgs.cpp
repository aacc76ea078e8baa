/*
 * Checks the words of a scenario line and turns them into values for command handlers. A reader
 * tries ScenarioValues or a rule of its own, gives the value through `out` on success, and
 * otherwise builds the failure text from Command and the offending word. Word does not check its
 * index, so a handler calls Expect before reading.
 */
#include "testkit/platform/ScenarioArgs.h"

#include <cctype>

#include "testkit/platform/ScenarioValues.h"

namespace Platform {

// Both references are kept, so the line and the failure string must outlive this object.
ScenarioArgs::ScenarioArgs(const ScenarioLine& line, std::string& failure, size_t nameWords)
    : line_(line), failure_(failure), nameWords_(nameWords) {}

bool ScenarioArgs::Expect(size_t min, size_t max, const std::string& usage) {
    if (Count() >= min && Count() <= max) return true;
    failure_ = "usage: " + usage;
    return false;
}

bool ScenarioArgs::Integer(size_t at, long long min, long long max, long long& out, const std::string& kind) {
    if (ScenarioValues::Integer(Word(at), min, max, out)) return true;
    failure_ = ScenarioValues::Wanted(Command(), kind, static_cast<double>(min), static_cast<double>(max), Word(at));
    return false;
}

bool ScenarioArgs::Integer(size_t at, int min, int max, int& out, const std::string& kind) {
    long long value = 0;
    if (!Integer(at, static_cast<long long>(min), static_cast<long long>(max), value, kind)) return false;
    // The value was read within the bounds of two ints, so the narrowing loses nothing.
    out = static_cast<int>(value);
    return true;
}

bool ScenarioArgs::Number(size_t at, double min, double max, float& out, const std::string& kind) {
    if (ScenarioValues::Number(Word(at), min, max, out)) return true;
    failure_ = ScenarioValues::Wanted(Command(), kind, min, max, Word(at));
    return false;
}

bool ScenarioArgs::Seconds(size_t at, float& out) {
    return Number(at, 0, ScenarioValues::kMaxSeconds, out, "seconds");
}

bool ScenarioArgs::Pixels(size_t at, float& out, const std::string& kind) {
    return Number(at, -ScenarioValues::kMaxPixels, ScenarioValues::kMaxPixels, out, kind);
}

bool ScenarioArgs::Truth(size_t at, bool& out) { return Choice(at, {{"true", true}, {"false", false}}, out); }

bool ScenarioArgs::Name(size_t at, std::string& out) {
    const std::string& word = Word(at);
    bool plain = !word.empty();
    // No '/' or '.' gets through, so the word stays a single part of a path; an empty word fails
    // as well.
    for (char c : word) plain = plain && std::isalnum(static_cast<unsigned char>(c));
    if (!plain) return Fail("a name of letters and digits", at);
    out = word;
    return true;
}

bool ScenarioArgs::Fail(const std::string& wanted, size_t at) {
    failure_ = Command() + " takes " + wanted + ", not '" + Word(at) + "'";
    return false;
}

std::string ScenarioArgs::Command() const {
    std::string name;
    // With two name words, "quit-sweep begin 5" gives "quit-sweep begin"; a shorter line gives the
    // words it has.
    for (size_t i = 0; i < nameWords_ && i < line_.args.size(); ++i) name += (i ? " " : "") + line_.args[i];
    return name;
}

}  // namespace Platform
