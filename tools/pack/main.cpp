// tworooms-pack: the content pack, made at build time from the YAML documents of a
// content folder (every *.yaml below it, by path from the folder). A file that does
// not parse goes into the pack with its error; the game reports it where that file is
// used, as it would reading the YAML.
//   tworooms-pack CONTENT_DIR PACK_FILE
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/content/ContentPack.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tworooms-pack CONTENT_DIR PACK_FILE\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path out = argv[2];
    Platform::ContentPackWriter writer;
    std::string problem;
    if (!writer.AddFolder(argv[1], problem)) {
        std::fprintf(stderr, "tworooms-pack: %s\n", problem.c_str());
        return 1;
    }
    const std::string bytes = writer.Bytes();
    std::error_code error;
    fs::create_directories(out.parent_path(), error);
    // Written beside and renamed over, so that the game never reads half a pack.
    const fs::path temporary = out.string() + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) {
            std::fprintf(stderr, "tworooms-pack: %s: cannot be written\n", temporary.c_str());
            return 1;
        }
    }
    fs::rename(temporary, out, error);
    if (error) {
        std::fprintf(stderr, "tworooms-pack: %s: %s\n", out.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
