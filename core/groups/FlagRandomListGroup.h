#pragma once
// A list of random flags, drawn in order by SetRandomValue (through the
// platform's random source, so a headless run replays the same numbers).
#include <string>
#include <vector>

#include "core/groups/FlagRandomGroup.h"

namespace EG {

struct FlagRandomListGroup {
    static void Describe(Platform::TypeBuilder<FlagRandomListGroup>& type);

    FlagRandomListGroup() = default;
    explicit FlagRandomListGroup(std::string label) : labelText(std::move(label)) {}

    void SetMain(FlagMain* main);
    // An empty range (maxNum <= minNum) writes minNum.
    void SetRandomValue() const;

    std::vector<FlagRandomGroup> groups;
    std::string labelText = "Flag Randoms";
};

}  // namespace EG
