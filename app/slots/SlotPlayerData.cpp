/*
 * Keeps play time, cleared marks and the latest slot in one JSON file, checking types on the way
 * in so that odd content reads as no data. Getters call Read and look up the slot with SlotEntry.
 * Changes call Read, edit the object and hand it to Write, which replaces the whole file. No lock
 * spans the read and the write, so two changes must not overlap, or the later write drops the
 * earlier one.
 */
#include "app/slots/SlotPlayerData.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "app/save/JsonSaveModel.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace Ember {
namespace {

using Json = nlohmann::json;
using Platform::DataStore;
using Platform::Log;

const std::string kPrefix = "Ember : PlayerData > ";

// {"latest": 1, "slots": {"1": {"playTime": 95, "cleared": true}}}
Json Read(DataStore& store) {
    const std::string path = SlotPlayerData::FilePath(store);
    auto& system = store.System();
    if (!system.IsFile(path)) return Json::object();
    std::string text;
    if (auto status = system.ReadFile(path, text); !status) {
        Log::Error(kPrefix + "cannot read " + SlotPlayerData::kFileName + " (" + status.error + ")");
        return Json::object();
    }
    // With exceptions off, a parse error yields a discarded value, which is not an object; the
    // next check therefore catches both broken text and valid JSON of another type, such as a
    // list.
    Json data = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!data.is_object()) {
        Log::Error(kPrefix + SlotPlayerData::kFileName + " is damaged; it is read as empty");
        return Json::object();
    }
    return data;
}

// A damaged file is kept aside once before the first rewrite replaces it.
void KeepDamaged(DataStore& store, const std::string& path) {
    // Looks at the file again because Read returns an empty object for damaged and missing files
    // alike. Once Write has put an object there, later calls find nothing to keep.
    auto& system = store.System();
    std::string text;
    if (!system.IsFile(path) || !system.ReadFile(path, text)) return;
    if (Json::parse(text, nullptr, false).is_object()) return;
    if (auto status = system.RenameFile(path, path + ".damaged"); !status)
        Log::Error(kPrefix + "cannot keep the damaged file (" + status.error + ")");
}

void Write(DataStore& store, const Json& data) {
    auto& system = store.System();
    const std::string folder = JsonSaveModel(store).SaveFolderMaster();
    if (auto status = system.CreateFolder(folder); !status) {
        Log::Error(kPrefix + "cannot create " + folder + " (" + status.error + ")");
        return;
    }
    const std::string path = SlotPlayerData::FilePath(store);
    // Must come before the write, which would otherwise replace the damaged text.
    KeepDamaged(store, path);
    if (auto status = system.WriteFileAtomic(path, data.dump()); !status)
        Log::Error(kPrefix + "cannot write " + SlotPlayerData::kFileName + " (" + status.error + ")");
}

// The slot's entry, or null (a wrong type counts as missing).
const Json* SlotEntry(const Json& data, int slot) {
    auto slots = data.find("slots");
    if (slots == data.end() || !slots->is_object()) return nullptr;
    auto entry = slots->find(std::to_string(slot));
    if (entry == slots->end() || !entry->is_object()) return nullptr;
    return &*entry;
}

// data must be an object, as Read ensures, since indexing another type by key throws. A missing or
// wrongly typed "slots" or entry is replaced by an empty object; other keys of a good entry
// survive.
Json& MutableSlotEntry(Json& data, int slot) {
    if (!data["slots"].is_object()) data["slots"] = Json::object();
    Json& entry = data["slots"][std::to_string(slot)];
    if (!entry.is_object()) entry = Json::object();
    return entry;
}

}  // namespace

// No separator is added, so the folder path has to end in one.
std::string SlotPlayerData::FilePath(DataStore& store) { return JsonSaveModel(store).SaveFolderMaster() + kFileName; }

// Without a store of its own the instance needs a running engine. A store given to the constructor
// is not owned and must outlive it.
DataStore& SlotPlayerData::Store() const { return store_ ? *store_ : Platform::Engine::Get()->Files(); }

int SlotPlayerData::GetPlayTime(int slot) {
    const Json data = Read(Store());
    const Json* entry = SlotEntry(data, slot);
    if (!entry) return 0;
    auto time = entry->find("playTime");
    // A fraction such as 95.5 is not an integer and reads as 0.
    if (time == entry->end() || !time->is_number_integer()) return 0;
    const long long seconds = time->get<long long>();
    // Clamped before narrowing: a stored 3000000000 comes back as INT_MAX, not as a wrapped
    // negative number.
    return seconds < 0 ? 0 : seconds > INT_MAX ? INT_MAX : static_cast<int>(seconds);
}

bool SlotPlayerData::GetIsCleared(int slot) {
    const Json data = Read(Store());
    const Json* entry = SlotEntry(data, slot);
    if (!entry) return false;
    auto cleared = entry->find("cleared");
    // The type check has to precede get<bool>, which throws on other types.
    return cleared != entry->end() && cleared->is_boolean() && cleared->get<bool>();
}

bool SlotPlayerData::GetIsLatest(int slot) {
    const Json data = Read(Store());
    auto latest = data.find("latest");
    return latest != data.end() && latest->is_number_integer() && latest->get<long long>() == slot;
}

void SlotPlayerData::SavePlayTime(int slot, int playTime) {
    Json data = Read(Store());
    MutableSlotEntry(data, slot)["playTime"] = playTime < 0 ? 0 : playTime;
    Write(Store(), data);
}

void SlotPlayerData::AddPlayTime(int slot, int seconds) {
    if (seconds <= 0) return;
    // Summed in long long because INT_MAX plus even one second would overflow int; the total is
    // then capped at INT_MAX.
    const long long total = static_cast<long long>(GetPlayTime(slot)) + seconds;
    SavePlayTime(slot, total > INT_MAX ? INT_MAX : static_cast<int>(total));
}

void SlotPlayerData::SaveIsCleared(int slot, bool isCleared) {
    Json data = Read(Store());
    MutableSlotEntry(data, slot)["cleared"] = isCleared;
    Write(Store(), data);
}

void SlotPlayerData::SaveIsLatest(int slot) {
    Json data = Read(Store());
    // One number serves the whole file, so marking a slot takes the mark from the previous one.
    // The slot needs no entry under "slots".
    data["latest"] = slot;
    Write(Store(), data);
}

void SlotPlayerData::DeleteData(int slot) {
    Json data = Read(Store());
    // contains comes first because indexing a missing "slots" would insert a null into the file.
    if (data.contains("slots") && data["slots"].is_object()) data["slots"].erase(std::to_string(slot));
    auto latest = data.find("latest");
    // Drops the mark only if it names this slot, so that a game later started here does not
    // inherit it. Deleting slot 2 while latest is 1 leaves the mark alone.
    if (latest != data.end() && latest->is_number_integer() && latest->get<long long>() == slot) data.erase("latest");
    Write(Store(), data);
}

}  // namespace Ember
