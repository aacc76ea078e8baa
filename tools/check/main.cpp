// tworooms-check CONTENT_DIR: checks every scene of the content folder; exits 1 on problems.
#include <cstdio>

#include "game/GameRegistration.h"
#include "platform/log/Log.h"
#include "platform/content/ContentCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tworooms-check CONTENT_DIR\n");
        return 2;
    }
    Platform::Log::SetQuiet(true);
    Quince::RegisterEveryLayer();
    auto problems = Platform::ContentCheck::Run(argv[1]);
    for (const auto& problem : problems) std::printf("%s\n", problem.Text().c_str());
    std::printf("%zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? 0 : 1;
}
