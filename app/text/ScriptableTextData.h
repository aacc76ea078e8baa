#pragma once
// A text table (a data asset) of id, Japanese and English text: messages, captions
// and link titles are asked of it by id.
#include <string>
#include <vector>

#include "app/text/TextDataItem.h"

namespace Ember {

// Message tables use the ids "1", "2", ... in item order. Ids compare exactly; a
// duplicated id resolves to its last item, and HasOverlappingItem reports duplicates.
struct ScriptableTextData {
    static void Describe(Platform::TypeBuilder<ScriptableTextData>& type);

    // The text of the last item with the id; empty when none has it.
    std::string GetTextJP(const std::string& id) const;
    std::string GetTextEN(const std::string& id) const;
    // The text of the item at the 0-based position; empty (logged once) outside the items.
    std::string GetTextJP(int index) const;
    std::string GetTextEN(int index) const;
    int GetDataAmount() const { return static_cast<int>(items.size()); }
    std::vector<std::string> GetIDsList() const;
    // Every item's Japanese then English text, item by item, without separators.
    std::string GetAllTexts() const;
    bool HasID(const std::string& id) const;
    // Logs a warning for each item whose id was already seen; true when there was one.
    bool HasOverlappingItem() const;
    // The ids of the items whose id was already seen, in item order (for the checker).
    std::vector<std::string> OverlappingIDs() const;

    std::vector<TextDataItem> items;

private:
    const TextDataItem* Last(const std::string& id) const;
    const TextDataItem* At(int index) const;
    mutable bool loggedBadIndex_ = false;
};

}  // namespace Ember
