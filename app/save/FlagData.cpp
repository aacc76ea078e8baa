/*
 * Converts a room's flags between the shared in-memory dictionary and the record's Base64 text,
 * and leaves storing to JsonSaveModel.
 */
#include "app/save/FlagData.h"

#include "app/save/BineryConverter.h"
#include "app/save/JsonSaveModel.h"

namespace Ember {

bool FlagData::Save(Platform::DataStore& store) { return JsonSaveModel(store).Save(*this, saveSlotNo); }

std::unique_ptr<FlagData> FlagData::Load(Platform::DataStore& store) const {
    return JsonSaveModel(store).Load<FlagData>(saveSlotNo);
}

void FlagData::OnBeforeSerialize() {
    // With null data, binary keeps its previous text.
    if (data) binary = BineryConverter().Serialize(*data);
}

bool FlagData::OnAfterDeserialize(std::string& error) {
    // Empty text succeeds and leaves data as it is.
    if (binary.empty()) return true;
    std::optional<FlagDictionary> flags = BineryConverter().Deserialize<FlagDictionary>(binary, error);
    if (!flags) return false;
    // A new dictionary object replaces the pointer, so a record that shared the old one keeps its
    // flags.
    data = std::make_shared<FlagDictionary>(std::move(*flags));
    return true;
}

}  // namespace Ember
