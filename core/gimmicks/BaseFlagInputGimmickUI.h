#pragma once
// Presentation of a flag input (the lamps or marks of entered symbols): the
// FlagInputGimmick on the same object tells it how many symbols are entered. The
// gimmick works without one.
#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class BaseFlagInputGimmickUI : public BaseEscGameInitTarget {
public:
    // Show onNum entered symbols (after a load or a view change).
    virtual void Sync(int onNum) = 0;
    // A symbol was entered; num symbols are entered now.
    virtual void Input(int num) = 0;
    // The input was cleared.
    virtual void Reset() = 0;

protected:
    void DoInit() override {}
};

}  // namespace EG
