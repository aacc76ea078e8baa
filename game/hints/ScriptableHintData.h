#pragma once
// The pages of one hint (a data asset), read by the hint's HintUnitUI. Indexes
// outside the pages answer empty (logged once).
#include <string>
#include <vector>

#include "game/hints/HintDataItem.h"

namespace Quince {

struct ScriptableHintData {
    static void Describe(Platform::TypeBuilder<ScriptableHintData>& type);

    int GetDataAmount() const { return static_cast<int>(items.size()); }
    // The page's line in the device language (Japanese on a Japanese device, else English).
    std::string GetText(int index) const;
    std::string GetImage(int index) const;
    bool IsPlayer1(int index) const;

    std::vector<HintDataItem> items;

private:
    const HintDataItem* At(int index) const;
    mutable bool loggedBadIndex_ = false;
};

}  // namespace Quince
