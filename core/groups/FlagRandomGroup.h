#pragma once
// A text flag to fill with a random whole number from minNum (inclusive) to maxNum
// (exclusive); the debug preset draws them for a prepared new game.
#include "core/flags/FlagID.h"

namespace EG {

struct FlagRandomGroup {
    static void Describe(Platform::TypeBuilder<FlagRandomGroup>& type);

    void SetMain(FlagMain* main) { flag.SetMain(main); }
    const FlagID& GetFlag() const { return flag; }
    int GetMinNum() const { return minNum; }
    int GetMaxNum() const { return maxNum; }

    FlagID flag = FlagID::CreateString();
    int minNum = 0;
    int maxNum = 1;
};

}  // namespace EG
