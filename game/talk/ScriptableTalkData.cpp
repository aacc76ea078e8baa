/*
 * Looks up lines through At, which turns a bad index into null that each reader answers with a
 * default.
 */
#include "game/talk/ScriptableTalkData.h"

#include "app/localize/Localizer.h"
#include "platform/log/Log.h"

namespace Quince {

const TalkDataItem* ScriptableTalkData::At(int index) const {
    // With 3 lines, 0 to 2 are valid; -1 and 3 give null. The pointer refers into items, so it
    // must not outlive a change to that list.
    if (index >= 0 && index < GetDataAmount()) return &items[index];
    // GetText and GetActorType share this flag, so one message covers both.
    if (!loggedBadIndex_) {
        loggedBadIndex_ = true;
        Platform::Log::Error("Quince : TalkData > line " + std::to_string(index) + " is outside the " +
                             std::to_string(GetDataAmount()) + " lines");
    }
    return nullptr;
}

std::string ScriptableTalkData::GetText(int index) const { return GetText(index, Ember::Localizer::DeviceIsJP()); }

std::string ScriptableTalkData::GetText(int index, bool japanese) const {
    const TalkDataItem* item = At(index);
    if (!item) return {};
    return japanese ? item->textJP : item->textEN;
}

ActorType ScriptableTalkData::GetActorType(int index) const {
    const TalkDataItem* item = At(index);
    return item ? item->actor : ActorType::None;
}

Platform::Color TalkDataItem::PlayerColor() const {
    // A1 gets a light red, A2 a light blue and narration white.
    switch (actor) {
        case ActorType::A1: return {1, 0.8f, 0.8f, 1};
        case ActorType::A2: return {0.8f, 0.8f, 1, 1};
        default: return {1, 1, 1, 1};
    }
}

}  // namespace Quince
