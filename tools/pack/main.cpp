// tworooms-pack: the content pack, made at build time from the YAML documents of a
// content folder (every *.yaml below it, by path from the folder). A file that does
// not parse goes into the pack with its error; the game reports it where that file is
// used, as it would reading the YAML.
//   tworooms-pack CONTENT_DIR PACK_FILE
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "platform/content/ContentPack.h"

namespace {

namespace fs = std::filesystem;

bool ReadBytes(const fs::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The documents by content path, in a fixed order (the pack is the same for the same content).
std::vector<std::string> YamlFiles(const fs::path& folder, std::error_code& error) {
    std::vector<std::string> paths;
    for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".yaml")
            paths.push_back(fs::relative(it->path(), folder).generic_string());
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tworooms-pack CONTENT_DIR PACK_FILE\n");
        return 2;
    }
    const fs::path folder = argv[1];
    const fs::path out = argv[2];
    std::error_code error;
    const std::vector<std::string> paths = YamlFiles(folder, error);
    if (error) {
        std::fprintf(stderr, "tworooms-pack: %s: %s\n", argv[1], error.message().c_str());
        return 1;
    }
    Platform::ContentPackWriter writer;
    for (const std::string& path : paths) {
        std::string text;
        if (!ReadBytes(folder / path, text)) {
            std::fprintf(stderr, "tworooms-pack: %s: cannot be read\n", path.c_str());
            return 1;
        }
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // as the game reads text files
        writer.Add(path, *Platform::ContentDocument::FromYaml(text, path));
    }
    const std::string bytes = writer.Bytes();
    fs::create_directories(out.parent_path(), error);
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
