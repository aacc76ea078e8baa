// Content registration of this game's own gimmicks.
#include "core/gimmicks/SwapGimmick.h"
#include "game/gimmicks/GridDrawerGimmick.h"
#include "game/gimmicks/GridGimmick.h"
#include "game/gimmicks/RatMovieGimmick.h"
#include "game/gimmicks/TestTubeGimmick.h"
#include "app/text/ScriptableTextData.h"
#include "platform/ui/Image.h"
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

void TestTubeGimmick::Describe(Platform::TypeBuilder<TestTubeGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("tubeSprites", &TestTubeGimmick::tubeSprites)
        .Field("tubes", &TestTubeGimmick::tubes)
        .Field("tubeRaises", &TestTubeGimmick::tubeRaises)
        .Field("tubeRaiseImages", &TestTubeGimmick::tubeRaiseImages)
        .Field("tubeFlagID1", &TestTubeGimmick::tubeFlagID1)
        .Field("tubeFlagID2", &TestTubeGimmick::tubeFlagID2)
        .Field("tubeFlagID3", &TestTubeGimmick::tubeFlagID3)
        .Field("tubeFlagID4", &TestTubeGimmick::tubeFlagID4)
        .Field("raiseAudio", &TestTubeGimmick::raiseAudio)
        .Field("putAudio", &TestTubeGimmick::putAudio)
        .Field("lockFlag", &TestTubeGimmick::lockFlag)
        .Field("onRaiseFlag", &TestTubeGimmick::onRaiseFlag)
        .Field("syncObject", &TestTubeGimmick::syncObject)
        .Method("TouchTube", &TestTubeGimmick::TouchTube)
        .Method("TouchTubeRaise", &TestTubeGimmick::TouchTubeRaise);
}

void RatMovieGimmick::Describe(Platform::TypeBuilder<RatMovieGimmick>& type) {
    type.Inherit<EG::BaseMovieGimmick>()
        .Field("image", &RatMovieGimmick::image)
        .Field("sprites", &RatMovieGimmick::sprites)
        .Field("bikkuri", &RatMovieGimmick::bikkuri)
        .Field("bikkuriAudio", &RatMovieGimmick::bikkuriAudio)
        .Field("mouseAudio", &RatMovieGimmick::mouseAudio)
        .Field("message", &RatMovieGimmick::message)
        .Method("EnterRoom", &RatMovieGimmick::EnterRoom);
}

}  // namespace Quince

TWOROOMS_REGISTER_COMPONENT(Quince::GridDrawerGimmick, "GridDrawerGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::GridGimmick, "GridGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::TestTubeGimmick, "TestTubeGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::RatMovieGimmick, "RatMovieGimmick")
