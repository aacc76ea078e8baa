#pragma once
// The flag record of a room's slot (FlagData.json): the flag dictionary in memory,
// saved as the Base64 stream "binary" with the slot number. The flag store keeps
// its live dictionary here; two rooms' records may share one dictionary object.
#include <memory>
#include <string_view>

#include "app/save/SaveGraph.h"
#include "app/save/SaveRecord.h"

namespace Platform {
class DataStore;
}

namespace Ember {

class FlagData : public SaveRecord {
public:
    static constexpr std::string_view kTypeName = "FlagData";

    FlagData() = default;
    explicit FlagData(int32_t slot) { saveSlotNo = slot; }

    // The flags in memory (not saved as such; "binary" is made from them).
    std::shared_ptr<FlagDictionary> data = std::make_shared<FlagDictionary>();

    // Writes the record into its slot of the store's save folder.
    bool Save(Platform::DataStore& store);
    // Reads the record of slot saveSlotNo; nullptr when it is missing or damaged.
    std::unique_ptr<FlagData> Load(Platform::DataStore& store) const;

protected:
    void OnBeforeSerialize() override;
    bool OnAfterDeserialize(std::string& error) override;
};

}  // namespace Ember
