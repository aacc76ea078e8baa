// tworooms-check CONTENT_DIR: checks every scene of the content folder; exits 1 on errors
// (warnings and notes are printed and counted apart).
#include <cstdio>

#include "platform/content/ContentCheck.h"
#include "platform/log/Log.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tworooms-check CONTENT_DIR\n");
        return 2;
    }
    Platform::Log::SetQuiet(true);
    auto problems = Platform::ContentCheck::Run(argv[1]);
    size_t errors = 0, warnings = 0;
    for (const auto& problem : problems) {
        std::printf("%s\n", problem.Text().c_str());
        errors += problem.severity == Platform::Severity::Error;
        warnings += problem.severity == Platform::Severity::Warning;
    }
    std::printf("%zu problem%s, %zu warning%s\n", errors, errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
    return errors == 0 ? 0 : 1;
}
