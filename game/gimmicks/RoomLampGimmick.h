#pragma once
// The lamp of a room: its dark look is shown exactly while the lamp flag is false.
// The lamp-on sequence writes the flag and re-synchronises the view.
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

class RoomLampGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<RoomLampGimmick>& type);

    void Sync() override {
        if (roomLampOff) roomLampOff->SetActive(!roomLampOnFlag.Read());
    }

    // Content fields.
    EG::FlagID roomLampOnFlag = EG::FlagID::CreateBool();
    Platform::SceneObject* roomLampOff = nullptr;

protected:
    void DoInit() override { roomLampOnFlag.SetMain(fMain()); }
};

}  // namespace Quince
