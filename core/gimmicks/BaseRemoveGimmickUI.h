#pragma once
// Presentation of taking a placed object off: RemoveGimmick calls Remove on the one
// on its object and hides the object when the presentation ends. The gimmick works
// without one.
#include "app/Action.h"
#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class BaseRemoveGimmickUI : public BaseEscGameInitTarget {
public:
    // Must call complete exactly once, when the presentation has ended.
    virtual void Remove(Ember::Action complete) = 0;

protected:
    void DoInit() override {}
};

}  // namespace EG
