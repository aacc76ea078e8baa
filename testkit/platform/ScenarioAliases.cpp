/*
 * Replaces $name in the words of scenario lines by defined text. AliasCommand stores names through
 * Define in the runner's ScenarioAliases; Expand walks a line's words and hands each to
 * ExpandWord, which looks names up in values_. Both sides use the same character rule, so a name
 * that Define accepts is one ExpandWord can read.
 */
#include "testkit/platform/ScenarioAliases.h"

#include <algorithm>
#include <cctype>

#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

constexpr const char* kLanguageName = "lang";

// The cast matters: isalnum is undefined for a negative char, which a byte above 127 can be.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool IsName(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!IsNameCharacter(c)) return false;
    return true;
}

// The length of the name that starts at `at` (0 when none does).
size_t NameLength(const std::string& word, size_t at) {
    size_t end = at;
    while (end < word.size() && IsNameCharacter(word[end])) ++end;
    // A leading digit gives 0, so "$1" is refused, while "V1/x" read at 0 gives 2.
    return end > at && !std::isdigit(static_cast<unsigned char>(word[at])) ? end - at : 0;
}

}  // namespace

bool ScenarioAliases::Define(const std::string& name, const std::string& value, std::string& failure) {
    if (!IsName(name)) {
        failure = "an alias name is letters, digits and '_', not starting with a digit, not '" + name + "'";
        return false;
    }
    if (name == kLanguageName) {
        failure = "the name lang is the language of the run; choose another";
        return false;
    }
    values_[name] = value;
    return true;
}

bool ScenarioAliases::Expand(ScenarioLine& line, const std::string& language, std::string& failure) const {
    // include <file> [from "<line>"] [until "<line>"]: only the file name.
    const size_t words = line.args[0] == "include" ? std::min<size_t>(line.args.size(), 2) : line.args.size();
    // Starts after the command word, which is never expanded. On a failure the earlier words have
    // already been changed.
    for (size_t i = 1; i < words; ++i)
        if (!ExpandWord(line.args[i], language, failure)) return false;
    return true;
}

bool ScenarioAliases::ExpandWord(std::string& word, const std::string& language, std::string& failure) const {
    if (word.find('$') == std::string::npos) return true;
    std::string out;
    for (size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '$') {
            out.push_back(word[i]);
            continue;
        }
        // Checked before names, so "$$V1" yields the text "$V1" and not the alias.
        if (i + 1 < word.size() && word[i + 1] == '$') {
            out.push_back('$');
            ++i;
            continue;
        }
        const bool braced = i + 1 < word.size() && word[i + 1] == '{';
        const size_t start = i + (braced ? 2 : 1);
        // The name runs as far as it can: "$V1b" asks for V1b, and "${V1}b" is needed to end it
        // earlier.
        const size_t length = NameLength(word, start);
        if (length == 0 || (braced && (start + length >= word.size() || word[start + length] != '}'))) {
            failure = "a '$' in '" + word + "' starts no name: write $name, ${name}, or $$ for a '$'";
            return false;
        }
        const std::string name = word.substr(start, length);
        if (name == kLanguageName) {
            out += language;
        } else if (auto found = values_.find(name); found != values_.end()) {
            // The text goes straight to the output and is not scanned again, so a '$' inside it
            // stays and aliases cannot loop.
            out += found->second;
        } else {
            failure = "unknown alias $" + name + " (define it first: alias " + name + " <text>)";
            return false;
        }
        // Lands on the last character used, as the loop adds one: for "${V1}x" start is 2 and
        // length 2, so i becomes 4, the closing brace, and x comes next.
        i = start + length + (braced ? 1 : 0) - 1;
    }
    word = std::move(out);
    return true;
}

namespace {

// alias <name> <text>: "$name" in the lines after it stands for the text.
bool AliasCommand(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 3) {
        failure = "usage: alias <name> <text>";
        return false;
    }
    return runner.Aliases().Define(line.args[1], line.args[2], failure);
}

}  // namespace

void RegisterAliasCommand() { ScenarioRunner::Register("alias", AliasCommand); }

}  // namespace Platform
