#pragma once
// A development aid on the object of EscGameMain: puts a new game into a prepared
// state (flags, random flags, items, a view). The root runs it after its stores
// when debug and usePreset are set and the game is new.
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/FlagRandomListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "core/main/BaseEscGameInitTarget.h"
#include "core/views/ViewID.h"

namespace EG {

class DebugPreset : public BaseEscGameInitTarget {
public:
    static void Describe(Platform::TypeBuilder<DebugPreset>& type);

    // Draws the random flags, writes initFlags, obtains initItems, then moves to
    // initView (no step sound) when it names one. Uses the root of its own init.
    void Run(EscGameMain* root);

    FlagEqualListGroup initFlags{"Init Flags"};
    ItemAmountListGroup initItems{"Init Items"};
    ViewID initView = ViewID::CreateNullable();
    FlagRandomListGroup flagRandoms{"Flag Randoms"};

protected:
    void DoInit() override {}
};

}  // namespace EG
