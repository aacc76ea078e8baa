#pragma once
// Keeps a set of swaps mutually exclusive: switching one of them away from its
// default first returns all of them to their default state.
#include <vector>

#include "core/gimmicks/BaseExtraGimmick.h"

namespace EG {
class SwapGimmick;
}

namespace Quince {

class SwapDefaultGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<SwapDefaultGimmick>& type);

    void DefaultAll();
    void Sync() override {}

    // Content field.
    std::vector<EG::SwapGimmick*> swapGimmicks;

protected:
    void DoInit() override;
};

}  // namespace Quince
