// tworooms-check CONTENT_DIR: checks every scene of the content folder; exits 1 on errors
// (warnings and notes are printed and counted apart).
// tworooms-check --reference FILE: writes the authoring reference.
// tworooms-check --reference-is-current FILE: exits 1 when FILE is not the reference.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/content/ContentCheck.h"
#include "platform/log/Log.h"
#include "tools/check/ContentReference.h"

namespace {

// The path is opened in binary mode so the bytes on disk match the generated text, which
// ReferenceIsCurrent later compares byte for byte.
int WriteReference(const char* path) {
    std::ofstream out(path, std::ios::binary);
    out << ContentReference::Generate();
    // A stream that failed to open stays in its failed state through the insertion, so this one
    // test also covers a path that cannot be opened.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// Regenerates the reference in memory and compares the whole text, so a single differing character
// or line ending makes the file stale. A file that cannot be opened leaves the stream failed and
// gets the same message and exit code.
int ReferenceIsCurrent(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (in && text.str() == ContentReference::Generate()) return 0;
    std::fprintf(stderr, "%s is not current: rebuild it with the content-reference target\n", path);
    return 1;
}

int Check(const char* folder) {
    auto problems = Platform::ContentCheck::Run(folder);
    size_t errors = 0, warnings = 0;
    for (const auto& problem : problems) {
        std::printf("%s\n", problem.Text().c_str());
        // The comparison adds 1 or 0. Notes are printed but enter neither count, and only errors
        // decide the exit code: two errors and one warning print "2 problems, 1 warning" and
        // return 1, while warnings alone return 0.
        errors += problem.severity == Platform::Severity::Error;
        warnings += problem.severity == Platform::Severity::Warning;
    }
    std::printf("%zu problem%s, %zu warning%s\n", errors, errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
    return errors == 0 ? 0 : 1;
}

}  // namespace

namespace {
const char* const kUsage =
    "usage: tworooms-check CONTENT_DIR | --reference FILE | --reference-is-current FILE\n"
    "Checks every scene file of the content folder (references, prefixes, flag keys and\n"
    "their value types, text ids, assets, templates, ...) and prints one line per problem\n"
    "with its file and line, then the number of problems and warnings. Exit code 0 when\n"
    "there is no problem, 1 otherwise.\n"
    "  --reference FILE             writes the authoring reference (docs/content-reference.md)\n"
    "  --reference-is-current FILE  exit code 1 when FILE is not the current reference\n";
}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    Platform::Log::SetQuiet(true);
    if (argc == 3 && std::strcmp(argv[1], "--reference") == 0) return WriteReference(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--reference-is-current") == 0) return ReferenceIsCurrent(argv[2]);
    // An argument that starts with a dash is not taken for a folder, so a mistyped option ends in
    // the usage text and exit code 2.
    if (argc == 2 && argv[1][0] != '-') return Check(argv[1]);
    std::fputs(kUsage, stderr);
    return 2;
}
