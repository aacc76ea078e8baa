/*
 * Converts between the "binary" text of a save record and its typed data, using the kind the file
 * name gives, if any, to fill in empty records and to refuse mismatched ones.
 */
#include "tools/save/AnyRecord.h"

#include "app/save/BineryConverter.h"

using Ember::SaveGraphKind;

std::optional<SaveGraphKind> AnyRecord::KindOfFileName(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken as the
    // name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    if (name == "FlagData.json") return SaveGraphKind::Flags;
    if (name == "ItemData.json") return SaveGraphKind::Items;
    if (name == "ViewData.json") return SaveGraphKind::Pair;
    return std::nullopt;
}

void AnyRecord::OnBeforeSerialize() {
    if (data) binary = Ember::BineryConverter().Serialize(*data);
}

bool AnyRecord::OnAfterDeserialize(std::string& error) {
    if (binary.empty()) {
        if (!kind_) {
            error = "\"binary\" is empty, so the kind of record is unknown";
            return false;
        }
        // Items has no line here: its data stays unset, and OnBeforeSerialize then leaves binary
        // empty when the record is written again.
        if (*kind_ == SaveGraphKind::Flags) data = Ember::FlagDictionary();
        if (*kind_ == SaveGraphKind::Pair) data = Ember::StringPair();
        return true;
    }
    data = Ember::BineryConverter().DeserializeAny(binary, error);
    if (!data) return false;
    if (kind_ && Ember::KindOf(*data) != *kind_) {
        error = "the stream holds another kind of data than the file name says";
        return false;
    }
    return true;
}
