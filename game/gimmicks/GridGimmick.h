#pragma once
// Records in a flag whether the room's character is looking through a grille: the
// view's enter and leave events in the room content call EnterRoom and ExitRoom.
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"

namespace Quince {

class GridGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<GridGimmick>& type);

    void EnterRoom() { playerLookFlagID.Write(true); }
    void ExitRoom() { playerLookFlagID.Write(false); }
    void Sync() override {}

    // Content field.
    EG::FlagID playerLookFlagID = EG::FlagID::CreateBool();

protected:
    void DoInit() override { playerLookFlagID.SetMain(fMain()); }
};

}  // namespace Quince
