#pragma once
// The view record of a room's slot (ViewData.json): the current and the previous
// view id as a string pair, saved as the Base64 stream "binary" with the slot number.
#include <memory>
#include <string_view>

#include "app/save/SaveGraph.h"
#include "app/save/SaveRecord.h"

namespace Platform {
class DataStore;
}

namespace Ember {

class ViewData : public SaveRecord {
public:
    static constexpr std::string_view kTypeName = "ViewData";

    ViewData() = default;
    explicit ViewData(int32_t slot) { saveSlotNo = slot; }

    // (current view id, previous view id): Item1 and Item2 of the stream's tuple.
    StringPair data;

    bool Save(Platform::DataStore& store);
    std::unique_ptr<ViewData> Load(Platform::DataStore& store) const;

protected:
    // "binary" is made afresh at every save, also from a still empty pair.
    void OnBeforeSerialize() override;
    bool OnAfterDeserialize(std::string& error) override;
};

}  // namespace Ember
