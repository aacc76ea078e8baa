/*
 * Saves and loads an item dictionary by slot through JsonSaveModel, with hooks converting it to
 * the binary stream and back.
 */
#include "app/save/ItemData.h"

#include "app/save/BineryConverter.h"
#include "app/save/JsonSaveModel.h"

namespace Ember {

bool ItemData::Save(Platform::DataStore& store) { return JsonSaveModel(store).Save(*this, saveSlotNo); }

std::unique_ptr<ItemData> ItemData::Load(Platform::DataStore& store) const {
    return JsonSaveModel(store).Load<ItemData>(saveSlotNo);
}

void ItemData::OnBeforeSerialize() {
    if (data) binary = BineryConverter().Serialize(*data);
}

// An empty binary is a valid record without items; a failed conversion leaves data unchanged.
bool ItemData::OnAfterDeserialize(std::string& error) {
    if (binary.empty()) return true;
    std::optional<ItemDictionary> items = BineryConverter().Deserialize<ItemDictionary>(binary, error);
    if (!items) return false;
    data = std::move(*items);
    return true;
}

}  // namespace Ember
