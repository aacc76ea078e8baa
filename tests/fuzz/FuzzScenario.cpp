// Fuzzes the scenario parser: every line is cut into words, each word written back
// in quotes reads as that one word again, and the script runs through the commands
// with no game started (so every command checks its arguments and refuses to act).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/PlatformRegistration.h"
#include "platform/log/Log.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioRunner.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

std::string Quoted(const std::string& word) {
    std::string quoted = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    return quoted + '"';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::RegisterPlatformTypes();
    Platform::RegisterPlatformTestkit();
    static const bool quiet = (Platform::Log::SetQuiet(true), true);
    (void)quiet;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string line, script;
    while (std::getline(in, line)) {
        const auto words = Platform::ScenarioRunner::Tokenize(line);
        for (const std::string& word : words) {
            const auto again = Platform::ScenarioRunner::Tokenize(Quoted(word));
            Require(again.size() == 1 && again[0] == word);
        }
        // Starting a game is not parsing (nor is one started by `if ... then start`);
        // every other command may run.
        if (std::find(words.begin(), words.end(), "start") != words.end() ||
            std::find(words.begin(), words.end(), "restart") != words.end())
            continue;
        script += line + '\n';
    }
    Platform::Session session(Platform::SessionSettings{}, [] { return std::unique_ptr<Platform::AudioOutput>(); });
    Platform::ScenarioRunner runner(session);
    const int result = runner.RunText(script, "fuzz.scn");
    Require(result == 0 || result == 1);
    return 0;
}
