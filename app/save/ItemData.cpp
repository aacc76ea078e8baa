/*
 * Stores the item dictionary through JsonSaveModel, with hooks that turn it into the binary text
 * and back.
 */
#include "app/save/ItemData.h"

#include "app/save/BineryConverter.h"
#include "app/save/JsonSaveModel.h"

namespace Ember {

bool ItemData::Save() { return JsonSaveModel::Save(*this, saveSlotNo); }

std::unique_ptr<ItemData> ItemData::Load() const { return JsonSaveModel::Load<ItemData>(saveSlotNo); }

void ItemData::OnBeforeSerialize() {
    if (data) binary = BineryConverter().Serialize(*data);
}

bool ItemData::OnAfterDeserialize(std::string& error) {
    // Empty text counts as success and leaves data as it was, which for a fresh record means no
    // dictionary.
    if (binary.empty()) return true;
    std::optional<ItemDictionary> items = BineryConverter().Deserialize<ItemDictionary>(binary, error);
    if (!items) return false;
    data = std::move(*items);
    return true;
}

}  // namespace Ember
