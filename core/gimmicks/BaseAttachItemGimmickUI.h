#pragma once
// Presentation of an attach place: AttachItemGimmick calls Attach on the one on its
// object after an item has been put there. The gimmick works without one.
#include "core/main/BaseEscGameInitTarget.h"

namespace EG {

class BaseAttachItemGimmickUI : public BaseEscGameInitTarget {
public:
    virtual void Attach() = 0;

protected:
    void DoInit() override {}
};

}  // namespace EG
