/*
 * Reduces a list of flag comparisons to one yes or no, or applies them all as effects, going
 * through the entries in list order.
 */
#include "core/groups/FlagEqualListGroup.h"

namespace EG {

void FlagEqualListGroup::SetMain(FlagMain* main) {
    for (FlagEqualGroup& group : groups) group.SetMain(main);
}

bool FlagEqualListGroup::ReadAll() const {
    for (const FlagEqualGroup& group : groups)
        if (!group.Read()) return false;
    return true;
}

bool FlagEqualListGroup::ReadAtLeastOne() const {
    for (const FlagEqualGroup& group : groups)
        if (group.Read()) return true;
    return false;
}

// If two entries write the same flag, the later entry decides its final value.
void FlagEqualListGroup::WriteAll() const {
    for (const FlagEqualGroup& group : groups) group.Write();
}

// Keeps one id per entry, so repeated flags stay repeated.
std::vector<FlagID> FlagEqualListGroup::GetIDsList() const {
    std::vector<FlagID> ids;
    for (const FlagEqualGroup& group : groups) ids.push_back(group.GetID());
    return ids;
}

}  // namespace EG
