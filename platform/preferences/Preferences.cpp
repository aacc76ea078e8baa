/*
 * Holds the preferences in memory as int, float or string values, read once from a JSON object
 * when constructed. Every setter and delete changes values_ and then rewrites the whole file
 * through Save. A failed write leaves the values in memory and sets unsaved_, which RetrySave uses
 * to decide whether to write again.
 */
#include "platform/preferences/Preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/files/FileSystem.h"
#include "platform/files/TextFile.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {
// Far above what a preference file holds; a bigger file is not read.
constexpr uint64_t kMaxFileBytes = uint64_t{1} << 20;
}

Preferences::Preferences(FileSystem& system, std::string filePath) : system_(system), filePath_(std::move(filePath)) {
    Load();
}

void Preferences::Load() {
    // A missing file is the normal first start, so it gives no warning.
    if (filePath_.empty() || system_.Inspect(filePath_).kind == FileKind::Missing) return;
    std::string text;
    if (FileStatus status = TextFile::Read(system_, filePath_, text, kMaxFileBytes); !status) {
        Log::Warning("Preferences [ " + filePath_ + " ] cannot be read (" + status.error + "); starting from defaults");
        return;
    }
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // takes the same path as a valid file of the wrong shape.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) {
        Log::Warning("Preferences [ " + filePath_ + " ] are damaged; starting from defaults");
        return;
    }
    for (auto& [key, value] : json.items()) {
        if (value.is_number_integer()) {
            // A whole number beyond int is kept as the float it is close to.
            const double number = value.get<double>();
            // Compared as double, which holds every int exactly: 3000000000 is above 2147483647
            // and becomes a float instead of overflowing.
            if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
                values_[key] = value.get<int>();
            else
                values_[key] = static_cast<float>(number);
        } else if (value.is_number() && std::isfinite(value.get<double>()) &&
                   std::fabs(value.get<double>()) <= std::numeric_limits<float>::max()) {
            // Reached by fractional numbers only, since whole ones were taken above. A number too
            // large for a float, such as 1e39, is skipped, as are booleans, nulls, arrays and
            // objects; the next Save writes the file without them.
            values_[key] = value.get<float>();
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

bool Preferences::Save() {
    // Without a path the preferences live in memory only, and that counts as success.
    if (filePath_.empty()) return true;
    nlohmann::json json = nlohmann::json::object();
    // A named entry, not a structured binding: clang 14 cannot capture those.
    for (auto& entry : values_) std::visit([&](auto& v) { json[entry.first] = v; }, entry.second);
    FileStatus status = system_.CreateFolder(std::filesystem::path(filePath_).parent_path().string());
    if (status) status = system_.WriteFileAtomic(filePath_, json.dump());
    // Reads unsaved_ before it is updated, so a run of failed saves logs one warning, and a new
    // one comes only after a save has worked in between.
    if (!status && !unsaved_) Log::Warning("Preferences [ " + filePath_ + " ] could not be written: " + status.error);
    unsaved_ = !status;
    return status.ok;
}

bool Preferences::RetrySave() { return !unsaved_ || Save(); }

int Preferences::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    if (auto* f = std::get_if<float>(&it->second)) {
        // The upper test is strict because the largest int, 2147483647, rounds up to 2147483648 as
        // a float, which no int can hold; the lowest int is exact, so it may be equal. NaN fails
        // both tests and gives the fallback. A fitting value loses its fraction: 2.9 becomes 2.
        const bool fits = *f >= static_cast<float>(std::numeric_limits<int>::min()) &&
                          *f < static_cast<float>(std::numeric_limits<int>::max());
        return fits ? static_cast<int>(*f) : fallback;
    }
    return fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    // Large ints may be rounded here: 16777217 comes back as 16777216.
    if (auto* v = std::get_if<int>(&it->second)) return static_cast<float>(*v);
    return fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Numbers are not turned into text; a key of another type gives the fallback.
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    // Replaces any earlier value of the key, whatever its type was.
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
