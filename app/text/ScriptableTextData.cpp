/*
 * Lookups by id scan the items through Last and lookups by position go through At; the text
 * getters turn a null result from either into an empty string. Nothing is cached or indexed, so a
 * change to items shows in the next call and the cost of an id lookup grows with the table. The
 * duplicate check keeps its own set of seen ids.
 */
#include "app/text/ScriptableTextData.h"

#include <set>

#include "platform/log/Log.h"

namespace Ember {

// The scan doesn't stop at a match, so a later one replaces it: with ids "1", "2", "1" a search
// for "1" gives the third item. The pointer leads into items and must not be kept across a change
// to that vector.
const TextDataItem* ScriptableTextData::Last(const std::string& id) const {
    const TextDataItem* found = nullptr;
    for (const TextDataItem& item : items)
        if (item.ID == id) found = &item;
    return found;
}

const TextDataItem* ScriptableTextData::At(int index) const {
    if (index >= 0 && index < GetDataAmount()) return &items[index];
    // Both languages' index getters share this flag, so a table object logs one error however
    // often it is asked.
    if (!loggedBadIndex_)
        Platform::Log::Error("TextData : index [ " + std::to_string(index) + " ] is outside the " +
                             std::to_string(items.size()) + " items");
    loggedBadIndex_ = true;
    return nullptr;
}

std::string ScriptableTextData::GetTextJP(const std::string& id) const {
    const TextDataItem* item = Last(id);
    return item ? item->strJP : std::string{};
}

std::string ScriptableTextData::GetTextEN(const std::string& id) const {
    const TextDataItem* item = Last(id);
    return item ? item->strEN : std::string{};
}

std::string ScriptableTextData::GetTextJP(int index) const {
    const TextDataItem* item = At(index);
    return item ? item->strJP : std::string{};
}

std::string ScriptableTextData::GetTextEN(int index) const {
    const TextDataItem* item = At(index);
    return item ? item->strEN : std::string{};
}

std::vector<std::string> ScriptableTextData::GetIDsList() const {
    std::vector<std::string> ids;
    for (const TextDataItem& item : items) ids.push_back(item.ID);
    return ids;
}

std::string ScriptableTextData::GetAllTexts() const {
    std::string all;
    for (const TextDataItem& item : items) all += item.strJP + item.strEN;
    return all;
}

bool ScriptableTextData::HasID(const std::string& id) const { return Last(id) != nullptr; }

std::vector<std::string> ScriptableTextData::OverlappingIDs() const {
    std::vector<std::string> duplicates;
    std::set<std::string> seen;
    // An insert fails for an id already in the set, so three items with id "a" put "a" in the
    // result twice.
    for (const TextDataItem& item : items)
        if (!seen.insert(item.ID).second) duplicates.push_back(item.ID);
    return duplicates;
}

bool ScriptableTextData::HasOverlappingItem() const {
    std::vector<std::string> duplicates = OverlappingIDs();
    for (const std::string& id : duplicates) Platform::Log::Warning("TextData : ID [ " + id + " ] が重複してるよ〜");
    return !duplicates.empty();
}

}  // namespace Ember
