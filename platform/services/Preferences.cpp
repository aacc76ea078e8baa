/*
 * Keeps typed values in a map that is filled from a JSON file once, at construction, and answers
 * every read from that map. Each setter or delete changes the map first and then writes the whole
 * store back, so the file follows memory and is not read again. The number getters convert between
 * integer and float, while text and numbers do not convert into each other.
 */
#include "platform/services/Preferences.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log/Log.h"

namespace Platform {

Preferences::Preferences(std::string filePath) : filePath_(std::move(filePath)) { Load(); }

void Preferences::Load() {
    if (filePath_.empty() || !std::filesystem::exists(filePath_)) return;
    std::ifstream in(filePath_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, unreadable text becomes a discarded value that is not an object. Broken
    // JSON, an empty file and a valid non-object such as a list thus all end in the one warning
    // below.
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        Log::Warning("Preferences [ " + filePath_ + " ] are damaged; starting from defaults");
        return;
    }
    for (auto& [key, value] : json.items()) {
        // Integers are tested first because is_number is true for them too; in the other order a
        // stored 3 would come back as a float. Booleans, nulls, lists and nested objects match no
        // branch, so they are dropped and vanish from the file at the next Save.
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number()) {
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

void Preferences::Save() const {
    if (filePath_.empty()) return;
    // Starting from an explicit object makes an empty store write {}. A default json value would
    // write null, which Load reports as damaged.
    nlohmann::json json = nlohmann::json::object();
    // A named entry, not a structured binding: clang 14 cannot capture those.
    for (auto& entry : values_) std::visit([&](auto& v) { json[entry.first] = v; }, entry.second);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(filePath_).parent_path(), error);
    std::string temporary = filePath_ + ".tmp";
    {
        // The inner block closes the stream before the rename below, so the finished file is what
        // gets moved.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json.dump();
        // A failed open also sets this state, so a folder that could not be created shows up here.
        // Returning early leaves the previous file in place.
        if (!out) {
            Log::Warning("Preferences [ " + filePath_ + " ] could not be written");
            return;
        }
    }
    std::filesystem::rename(temporary, filePath_, error);
    if (error) Log::Warning("Preferences [ " + filePath_ + " ] could not be written: " + error.message());
}

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    // The cast cuts toward zero: 2.9 reads as 2 and -2.9 as -2.
    if (auto* f = std::get_if<float>(&it->second)) return static_cast<int>(*f);
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    if (auto* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

// Assigning replaces the held type along with the value, so a key that held text reads as a number
// afterwards.
void Preferences::SetInt(const std::string& key, int value) {
    values_[key] = value;
    Save();
}
void Preferences::SetFloat(const std::string& key, float value) {
    values_[key] = value;
    Save();
}
void Preferences::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
    Save();
}
void Preferences::DeleteKey(const std::string& key) {
    values_.erase(key);
    Save();
}
void Preferences::DeleteAll() {
    values_.clear();
    Save();
}

}  // namespace Platform
