// The scenario command that puts a save record file into the states a player's phone
// can leave it in (a damaged file, a missing one, something odd in its place, or an
// older copy of it, as after a run that ended between two saves):
//   save-file <slot> <record> garbage         the file holds text that is no record
//   save-file <slot> <record> delete          the file is gone
//   save-file <slot> <record> folder|fifo|dangling-link|dev-zero   odd things in its place
//   save-file <slot> <record> keep            remember the file as it is now
//   save-file <slot> <record> put-back        write the remembered copy back
// <record> is the file name without ".json" (FlagData, ViewData, ItemData).
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/files/DataStore.h"
#include "testkit/platform/PlatformTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

// The copies `keep` made, by path; the data store keeps them across restarts.
struct KeptCopies {
    std::map<std::string, std::string> byPath;
};

bool Replace(DataStore& store, const std::string& path, const std::string& how, std::string& failure) {
    std::error_code error;
    std::map<std::string, std::string>& copies = store.Own<KeptCopies>().byPath;
    if (how == "keep") {
        std::string text;
        if (FileStatus status = store.System().ReadFile(path, text); !status) {
            failure = "cannot keep " + path + ": " + status.error;
            return false;
        }
        copies[path] = text;
        return true;
    }
    if (how == "put-back") {
        auto kept = copies.find(path);
        if (kept == copies.end()) {
            failure = "no copy of " + path + " was kept";
            return false;
        }
        fs::remove_all(path, error);
        FileStatus status = store.System().WriteFileAtomic(path, kept->second);
        if (!status) failure = status.error;
        return bool(status);
    }
    fs::remove_all(path, error);
    if (how == "delete") return true;
    if (how == "garbage") {
        std::ofstream(path, std::ios::binary) << "{\"binary\":\"not a stream\",";
    } else if (how == "folder") {
        fs::create_directory(path, error);
    } else if (how == "fifo") {
        if (mkfifo(path.c_str(), 0600) != 0) error = std::error_code(errno, std::generic_category());
    } else if (how == "dangling-link") {
        fs::create_symlink(path + ".nowhere", path, error);
    } else if (how == "dev-zero") {
        fs::create_symlink("/dev/zero", path, error);
    } else {
        failure = "unknown state '" + how + "'";
        return false;
    }
    if (error) failure = "cannot make " + path + " " + how + ": " + error.message();
    return !error;
}

bool SaveFileCommand(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    std::string slot, record;
    ScenarioArgs args(line, failure);
    if (!args.Expect(3, "save-file <slot> <record> garbage|delete|folder|fifo|dangling-link|dev-zero|keep|put-back") ||
        !args.Name(1, slot) || !args.Name(2, record))
        return false;
    DataStore& store = runner.GetSession().Files();
    const std::string path = store.DataFolder() + "/SaveData/" + slot + "/" + record + ".json";
    return Replace(store, path, line.args[3], failure);
}

}  // namespace

void RegisterRecordFaultCommands() { ScenarioRunner::Register("save-file", SaveFileCommand); }

}  // namespace Platform
