#pragma once
// The look of one item unit in the list (on the unit's object): shows whether it
// is selected. Called by ItemUnit::Select and Deselect.
#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class BaseItemUnitUI : public BaseEscGameInitTarget {
public:
    virtual void Select() = 0;
    virtual void Deselect() = 0;

protected:
    void DoInit() override {}
};

}  // namespace EG
