/*
 * Converts the view id pair to and from the record's Base64 text, and saves or loads the record by
 * its slot number.
 */
#include "app/save/ViewData.h"

#include "app/save/BineryConverter.h"
#include "app/save/JsonSaveModel.h"

namespace Ember {

bool ViewData::Save() { return JsonSaveModel::Save(*this, saveSlotNo); }

std::unique_ptr<ViewData> ViewData::Load() const { return JsonSaveModel::Load<ViewData>(saveSlotNo); }

void ViewData::OnBeforeSerialize() { binary = BineryConverter().Serialize(data); }

bool ViewData::OnAfterDeserialize(std::string& error) {
    if (binary.empty()) return true;
    std::optional<StringPair> pair = BineryConverter().Deserialize<StringPair>(binary, error);
    if (!pair) return false;
    // Assigned only after a successful read, so a failure leaves the old pair in place.
    data = std::move(*pair);
    return true;
}

}  // namespace Ember
