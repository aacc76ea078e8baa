// tworooms-check CONTENT_DIR: checks every scene of the content folder; exits 1 on problems.
#include <cstdio>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/content/ContentCheck.h"

namespace {
const char* const kUsage =
    "usage: tworooms-check CONTENT_DIR\n"
    "Checks every scene file of the content folder (references, prefixes, flag keys and\n"
    "their value types, text ids, ...) and prints one line per problem with its file\n"
    "and line, then the number of problems. Exit code 0 when there is none, 1 otherwise.\n";
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    Platform::Log::SetQuiet(true);
    auto problems = Platform::ContentCheck::Run(argv[1]);
    for (const auto& problem : problems) std::printf("%s\n", problem.Text().c_str());
    std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
