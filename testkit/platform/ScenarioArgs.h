#pragma once
// The arguments of one scenario line, read by type. Every read checks one word (the
// command is word 0); a word that is not what the command takes makes the read false
// and sets the failure to what it takes, naming the command:
//   "wait takes seconds from 0 to 86400, not '1e30'"
//   "expect-active takes true|false, not 'yes'"
// The runner prints the failure under the script's file and line. Numbers are read
// whole as decimals (ScenarioValues): no spaces, no "inf" or "nan".
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "testkit/platform/ScenarioRunner.h"

namespace Platform {

class ScenarioArgs {
public:
    // `nameWords`: how many words name the command in messages ("ads fill" is 2).
    ScenarioArgs(const ScenarioLine& line, std::string& failure, size_t nameWords = 1);

    // The line has `count` words after the command (from `min` to `max`); otherwise
    // the failure is "usage: <usage>".
    bool Expect(size_t count, const std::string& usage) { return Expect(count, count, usage); }
    bool Expect(size_t min, size_t max, const std::string& usage);
    size_t Count() const { return line_.args.size() - 1; }
    const std::string& Word(size_t at) const { return line_.args[at]; }

    bool Integer(size_t at, long long min, long long max, long long& out, const std::string& kind = "a whole number");
    bool Integer(size_t at, int min, int max, int& out, const std::string& kind = "a whole number");
    bool Number(size_t at, double min, double max, float& out, const std::string& kind = "a number");
    // A duration: seconds from 0 to a day.
    bool Seconds(size_t at, float& out);
    // A screen position or distance.
    bool Pixels(size_t at, float& out, const std::string& kind = "screen pixels");
    // "true" or "false".
    bool Truth(size_t at, bool& out);
    // One of the names; `out` gets the value beside it.
    template <class T>
    bool Choice(size_t at, std::initializer_list<std::pair<std::string_view, T>> names, T& out);
    // A name made of letters and digits only (a part of a path: a slot, a record).
    bool Name(size_t at, std::string& out);

private:
    bool Fail(const std::string& wanted, size_t at);
    std::string Command() const;

    const ScenarioLine& line_;
    std::string& failure_;
    size_t nameWords_;
};

template <class T>
bool ScenarioArgs::Choice(size_t at, std::initializer_list<std::pair<std::string_view, T>> names, T& out) {
    std::string wanted;
    for (const auto& [name, value] : names) {
        if (name == Word(at)) {
            out = value;
            return true;
        }
        if (!wanted.empty()) wanted += '|';
        wanted.append(name);
    }
    return Fail(wanted, at);
}

}  // namespace Platform
