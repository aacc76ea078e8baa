#pragma once
// The garden fence outside room 1: once it is open, the fence view gains its move to
// the right into the garden. Runs at every sync of its view and when the sign board's
// movie has opened the gate.
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/views/ViewID.h"

namespace EG {
class ViewUnit;
}

namespace Quince {

class FenceGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<FenceGimmick>& type);

    void Sync() override { SyncMoveViewBtn(); }
    // On the fence view with the fence open: the right move leads outside, and the
    // move controls show it.
    void SyncMoveViewBtn();

    // Content fields.
    EG::FlagID openFenceFlagID = EG::FlagID::CreateBool();
    EG::ViewID fenceViewID = EG::ViewID::Create();
    EG::ViewID outside4ViewID = EG::ViewID::Create();
    EG::ViewUnit* fenceViewUnit = nullptr;

protected:
    void DoInit() override;
};

}  // namespace Quince
