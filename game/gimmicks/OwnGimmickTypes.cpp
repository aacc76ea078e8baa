// Content registration of this game's own gimmicks.
#include "core/gimmicks/SwapGimmick.h"
#include "game/gimmicks/GridDrawerGimmick.h"
#include "game/gimmicks/GridGimmick.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

void GridDrawerGimmick::Describe(Platform::TypeBuilder<GridDrawerGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("doors", &GridDrawerGimmick::doors)
        .Field("inputGridDrawerFlag", &GridDrawerGimmick::inputGridDrawerFlag)
        .Field("unlockGridDrawerFlag", &GridDrawerGimmick::unlockGridDrawerFlag)
        .Field("getBingoCardFlag", &GridDrawerGimmick::getBingoCardFlag)
        .Field("scratchCardFlag", &GridDrawerGimmick::scratchCardFlag)
        .Field("unlockAudio", &GridDrawerGimmick::unlockAudio)
        .Method("CloseAllDoor", &GridDrawerGimmick::CloseAllDoor)
        .Method("OpenDoor", &GridDrawerGimmick::OpenDoor)
        .Method("OpenCenterDoorMovie", &GridDrawerGimmick::OpenCenterDoorMovie);
}

void GridGimmick::Describe(Platform::TypeBuilder<GridGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("playerLookFlagID", &GridGimmick::playerLookFlagID)
        .Method("EnterRoom", &GridGimmick::EnterRoom)
        .Method("ExitRoom", &GridGimmick::ExitRoom);
}

}  // namespace Quince

TWOROOMS_REGISTER_COMPONENT(Quince::GridDrawerGimmick, "GridDrawerGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::GridGimmick, "GridGimmick")
