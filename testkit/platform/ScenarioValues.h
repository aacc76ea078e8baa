#pragma once
// The numbers of scenario command words. A word is read whole as a decimal number
// (no spaces, no "inf" or "nan") and must lie in the command's range; otherwise the
// command fails with a message that says what it takes, and the runner names the line.
#include <string>

namespace Platform {

class ScenarioValues {
public:
    // A day of game time: more than any script waits, holds or plays frames for.
    static constexpr double kMaxSeconds = 24 * 60 * 60;
    static constexpr long long kMaxFrames = 24 * 60 * 60 * 60;
    // Screen pixels and drags: far outside any screen, well inside a float.
    static constexpr double kMaxPixels = 1'000'000;

    static bool Number(const std::string& word, double min, double max, double& out);
    static bool Number(const std::string& word, double min, double max, float& out);
    static bool Integer(const std::string& word, long long min, long long max, long long& out);
    static bool Integer(const std::string& word, int min, int max, int& out);

    // "<what> takes <kind> from <min> to <max>, not '<word>'" for a failure message.
    static std::string Wanted(const std::string& what, const std::string& kind, double min, double max,
                              const std::string& word);
};

}  // namespace Platform
