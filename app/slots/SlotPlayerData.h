#pragma once
// The player data of the save slots (play time, cleared, latest), kept in one small
// file beside the slot folders, SaveData/PlayerData.json. It sits beside the slot
// screen's controller; the game scene adds play time and the clear scene marks a
// slot cleared through the same operations (a free-standing instance given the data
// store serves them).
#include <string>

#include "app/save/BaseJsonSavePlayerData.h"

namespace Platform {
class DataStore;
template <class T> class TypeBuilder;
}

namespace Ember {

// Nothing is cached: every operation reads the file, every change rewrites it whole
// (atomically). A missing file means no data; a damaged one is logged and read as no
// data, and is kept aside as PlayerData.json.damaged before it is replaced.
class SlotPlayerData : public BaseJsonSavePlayerData {
public:
    static void Describe(Platform::TypeBuilder<SlotPlayerData>& type);
    static constexpr const char* kFileName = "PlayerData.json";

    // As a component: the data store of the engine it runs in.
    SlotPlayerData() = default;
    explicit SlotPlayerData(Platform::DataStore& store) : store_(&store) {}

    int GetPlayTime(int slot) override;
    bool GetIsCleared(int slot) override;
    bool GetIsLatest(int slot) override;
    void SavePlayTime(int slot, int playTime) override;
    void SaveIsCleared(int slot, bool isCleared) override;
    void SaveIsLatest(int slot) override;
    void DeleteData(int slot) override;

    // Adds seconds to the slot's play time (the game scene's counter).
    void AddPlayTime(int slot, int seconds);

    static std::string FilePath(Platform::DataStore& store);

private:
    Platform::DataStore& Store() const;

    Platform::DataStore* store_ = nullptr;
};

}  // namespace Ember
