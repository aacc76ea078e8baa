/*
 * Moves the view id pair between memory and the record's binary text, with saveSlotNo choosing the
 * slot to save or load.
 */
#include "app/save/ViewData.h"

#include "app/save/BineryConverter.h"
#include "app/save/JsonSaveModel.h"

namespace Ember {

bool ViewData::Save(Platform::DataStore& store) { return JsonSaveModel(store).Save(*this, saveSlotNo); }

std::unique_ptr<ViewData> ViewData::Load(Platform::DataStore& store) const {
    return JsonSaveModel(store).Load<ViewData>(saveSlotNo);
}

void ViewData::OnBeforeSerialize() { binary = BineryConverter().Serialize(data); }

bool ViewData::OnAfterDeserialize(std::string& error) {
    // An empty or unreadable binary leaves data as it was, but only the unreadable one fails.
    if (binary.empty()) return true;
    std::optional<StringPair> pair = BineryConverter().Deserialize<StringPair>(binary, error);
    if (!pair) return false;
    data = std::move(*pair);
    return true;
}

}  // namespace Ember
