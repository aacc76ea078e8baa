#pragma once
// A list of flag comparisons: the conditions and flag effects of gimmicks, locks,
// hints and presets. An empty list reads as true for ReadAll, false for ReadAtLeastOne.
#include <string>
#include <vector>

#include "core/groups/FlagEqualGroup.h"

namespace EG {

struct FlagEqualListGroup {
    static void Describe(Platform::TypeBuilder<FlagEqualListGroup>& type);

    FlagEqualListGroup() = default;
    explicit FlagEqualListGroup(std::string label) : labelText(std::move(label)) {}

    void SetMain(FlagMain* main);
    // Stops at the first false / the first true.
    bool ReadAll() const;
    bool ReadAtLeastOne() const;
    void WriteAll() const;
    std::vector<FlagID> GetIDsList() const;
    bool HasGroup() const { return !groups.empty(); }

    std::vector<FlagEqualGroup> groups;
    std::string labelText = "Flag Equals";
};

}  // namespace EG
