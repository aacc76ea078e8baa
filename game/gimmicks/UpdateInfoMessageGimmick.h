#pragma once
// A notice shown the first time: content calls EnterRoom (from a view's enter event);
// the first call writes the flag and plays the info notice, later ones do nothing.
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"

namespace Quince {

class InfoMessage;

class UpdateInfoMessageGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<UpdateInfoMessageGimmick>& type);

    void EnterRoom();
    void Sync() override {}

    // Content fields.
    EG::FlagID updateFlagID = EG::FlagID::CreateBool();
    InfoMessage* infoMessage = nullptr;

protected:
    void DoInit() override { updateFlagID.SetMain(fMain()); }
};

}  // namespace Quince
