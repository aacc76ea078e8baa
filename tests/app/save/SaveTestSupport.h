#pragma once
// Helpers of the save tests: the reference fixtures and a fresh data folder per test.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/save/JsonSaveModel.h"
#include "platform/engine/Engine.h"
#include "platform/files/DataStore.h"
#include "tests/Fixtures.h"

namespace SaveTest {

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The reference records of tests/fixtures/nrbf/ (see tests/Fixtures.h).
inline std::string FixturePath(const std::string& file) { return Fixtures::Require("nrbf/" + file); }
inline std::string Fixture(const std::string& file) { return Fixtures::Read("nrbf/" + file); }
inline std::vector<uint8_t> FixtureBytes(const std::string& file) { return Fixtures::ReadBytes("nrbf/" + file); }

// "" when the two byte strings are equal, else where and how they first differ,
// so that a failing comparison of long streams prints a short message.
template <class A, class B>
std::string FirstDifference(const A& actual, const B& expected) {
    const size_t common = std::min(actual.size(), expected.size());
    for (size_t i = 0; i < common; ++i)
        if (static_cast<uint8_t>(actual[i]) != static_cast<uint8_t>(expected[i]))
            return "differs at byte " + std::to_string(i) + ": " + std::to_string(static_cast<uint8_t>(actual[i])) +
                   " instead of " + std::to_string(static_cast<uint8_t>(expected[i]));
    if (actual.size() != expected.size())
        return "length " + std::to_string(actual.size()) + " instead of " + std::to_string(expected.size());
    return "";
}

// A temporary data folder with a data store of its own on it (hand Shared() to an
// engine so that the engine's saves go there).
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tworooms-save-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
        store_->SetDataFolder(path_);
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string Slot(int slot) const { return path_ + "/SaveData/" + std::to_string(slot); }

    Platform::DataStore& Store() { return *store_; }
    const std::shared_ptr<Platform::DataStore>& Shared() const { return store_; }
    Ember::JsonSaveModel Saves() { return Ember::JsonSaveModel(*store_); }
    // The services of an engine on this folder (the others made by the engine).
    Platform::EngineServices Services() const {
        Platform::EngineServices services;
        services.files = store_;
        return services;
    }

private:
    std::string path_;
    std::shared_ptr<Platform::DataStore> store_ = std::make_shared<Platform::DataStore>();
};

}  // namespace SaveTest
