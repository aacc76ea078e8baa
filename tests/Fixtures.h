#pragma once
// The reference files under tests/fixtures/, read by the tests of several layers.
// tests/fixtures/MANIFEST lists every file with its size in bytes; a fixture that is
// missing, unlisted or of another size ends the calling test with a message naming
// it (a std::runtime_error, which the test framework reports as the test's failure),
// so that no test goes on with an empty or half file.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fixtures {

inline std::string Folder() { return TWOROOMS_FIXTURES_DIR; }

// The size MANIFEST gives the fixture, or -1 when it lists no such file.
inline long long ListedSize(const std::string& relative) {
    std::ifstream manifest(Folder() + "/MANIFEST");
    if (!manifest) throw std::runtime_error("fixture list " + Folder() + "/MANIFEST is missing");
    std::string line;
    while (std::getline(manifest, line)) {
        std::istringstream fields(line);
        long long size = -1;
        std::string path;
        if (fields >> size >> path && path == relative) return size;
    }
    return -1;
}

// The path of a fixture (relative to tests/fixtures/) once it is there whole.
inline std::string Require(const std::string& relative) {
    const std::string path = Folder() + "/" + relative;
    const long long listed = ListedSize(relative);
    if (listed < 0) throw std::runtime_error("fixture " + relative + " is not listed in tests/fixtures/MANIFEST");
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error("fixture " + path + " is missing (" + error.message() + ")");
    if (static_cast<long long>(size) != listed)
        throw std::runtime_error("fixture " + path + " has " + std::to_string(size) + " bytes instead of " +
                                 std::to_string(listed) + ": it is cut short or changed");
    return path;
}

inline std::string Read(const std::string& relative) {
    std::ifstream in(Require(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<uint8_t> ReadBytes(const std::string& relative) {
    const std::string text = Read(relative);
    return {text.begin(), text.end()};
}

}  // namespace Fixtures
