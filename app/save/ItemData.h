#pragma once
// The inventory record of a room's slot (ItemData.json): item id to amount, in
// the inventory's order, saved as the Base64 stream "binary" with the slot number.
#include <memory>
#include <optional>
#include <string_view>

#include "app/save/SaveGraph.h"
#include "app/save/SaveRecord.h"

namespace Platform {
class DataStore;
}

namespace Ember {

class ItemData : public SaveRecord {
public:
    static constexpr std::string_view kTypeName = "ItemData";

    ItemData() = default;
    explicit ItemData(int32_t slot) { saveSlotNo = slot; }

    // The held items; empty until the inventory puts a dictionary in (or a read
    // record had one). "binary" is made from it only when it is there.
    std::optional<ItemDictionary> data;

    bool Save(Platform::DataStore& store);
    std::unique_ptr<ItemData> Load(Platform::DataStore& store) const;

protected:
    void OnBeforeSerialize() override;
    bool OnAfterDeserialize(std::string& error) override;
};

}  // namespace Ember
