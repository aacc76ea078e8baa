#pragma once
// The key-value preference store (integers, floats and texts), kept as one small JSON
// file in the data folder and rewritten on every change, as records are: through the
// data folder's file system (flushed, synced, renamed over the old file). When a write
// fails (a full disk) the old file stays as it was and the values wait in memory; the
// next change or RetrySave writes them. With an empty path it lives in memory only.
#include <map>
#include <string>
#include <variant>

namespace Platform {

class FileSystem;

class Preferences {
public:
    // `system` is the data folder's file system (DataStore::System()); it must outlive
    // the preferences.
    Preferences(FileSystem& system, std::string filePath);

    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // True while the latest values could not be written.
    bool HasUnsavedValues() const { return unsaved_; }
    // Writes the waiting values; true when none wait any more.
    bool RetrySave();

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    bool Save();

    FileSystem& system_;
    std::string filePath_;
    std::map<std::string, Value> values_;
    bool unsaved_ = false;
};

}  // namespace Platform
