#pragma once
// A talk (a data asset): the ordered lines of the opening or the ending, or the three
// speaker names (entries 0, 1 and 2 for None, A1 and A2). Read by the talk windows.
#include <string>
#include <vector>

#include "game/talk/TalkDataItem.h"

namespace Quince {

// An index outside the lines is logged once and answered with the empty text / None.
struct ScriptableTalkData {
    static void Describe(Platform::TypeBuilder<ScriptableTalkData>& type);

    int GetDataAmount() const { return static_cast<int>(items.size()); }
    // The line in the device language: Japanese on a Japanese device, English otherwise.
    std::string GetText(int index) const;
    std::string GetText(int index, bool japanese) const;
    ActorType GetActorType(int index) const;

    std::vector<TalkDataItem> items;

private:
    const TalkDataItem* At(int index) const;
    mutable bool loggedBadIndex_ = false;
};

}  // namespace Quince
