/*
 * Reads a hint's pages by index. Text, picture and speaker lookups go through At, so a bad index
 * is caught in a single place and gives empty text or false.
 */
#include "game/hints/ScriptableHintData.h"

#include "app/localize/Localizer.h"
#include "platform/log/Log.h"

namespace Quince {

// With 3 pages, 0 to 2 are valid; -1 or 3 gives null.
const HintDataItem* ScriptableHintData::At(int index) const {
    if (index >= 0 && index < GetDataAmount()) return &items[static_cast<size_t>(index)];
    if (!loggedBadIndex_) {
        loggedBadIndex_ = true;
        Platform::Log::Error("ScriptableHintData > page " + std::to_string(index) + " is outside the " +
                             std::to_string(GetDataAmount()) + " pages");
    }
    return nullptr;
}

std::string ScriptableHintData::GetText(int index) const {
    const HintDataItem* item = At(index);
    if (!item) return {};
    return Ember::Localizer::DeviceIsJP() ? item->GetTextJP() : item->GetTextEN();
}

std::string ScriptableHintData::GetImage(int index) const {
    const HintDataItem* item = At(index);
    return item ? item->GetSprite() : std::string{};
}

bool ScriptableHintData::IsPlayer1(int index) const {
    const HintDataItem* item = At(index);
    // False covers player 2 and a missing page alike.
    return item && item->IsPlayer1();
}

}  // namespace Quince
