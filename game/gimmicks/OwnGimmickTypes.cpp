// Content registration of this game's own gimmicks.
#include "core/gimmicks/SwapGimmick.h"
#include "core/gimmicks/AttachItemGimmick.h"
#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/views/ViewUnit.h"
#include "app/touch/ETButton.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "game/gimmicks/ConnectionHoleGimmick.h"
#include "game/gimmicks/DTMovieGimmick.h"
#include "game/gimmicks/ImageSwitchMovieGimmick.h"
#include "game/gimmicks/KnockOpenGimmick.h"
#include "game/gimmicks/MultipleDetailGimmick.h"
#include "game/gimmicks/SwapDefaultGimmick.h"
#include "game/gimmicks/SwitchBoxGimmick.h"
#include "game/gimmicks/VendingMachineGimmick.h"
#include "game/gimmicks/WallRackGimmick.h"
#include "game/gimmicks/ExitDoor2Gimmick.h"
#include "game/gimmicks/FenceGimmick.h"
#include "game/gimmicks/GridDrawerGimmick.h"
#include "game/gimmicks/RoomLampGimmick.h"
#include "game/gimmicks/SignBoardGimmick.h"
#include "game/gimmicks/UpdateInfoMessageGimmick.h"
#include "game/player/InfoMessage.h"
#include "game/screens/ExMessageUI.h"
#include "game/gimmicks/GridGimmick.h"
#include "game/gimmicks/RatMovieGimmick.h"
#include "game/gimmicks/TestTubeGimmick.h"
#include "app/text/ScriptableTextData.h"
#include "platform/ui/Image.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// The order of doors carries meaning: drawers are known by index, and the centre is 12 (row 2,
// column 2 from zero: 2 * 5 + 2). Letters skip the centre, so 11 is L and 13 is M, and the word
// IOBX means drawers 8, 15, 1 and 24. The quoted key is separate from the member's name, so
// renaming a member does not rename its key.
void GridDrawerGimmick::Describe(Platform::TypeBuilder<GridDrawerGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("doors", &GridDrawerGimmick::doors, "the closed side's SwapGimmick of each of the 25 drawers, in row order")
        .Field("inputGridDrawerFlag", &GridDrawerGimmick::inputGridDrawerFlag, "text flag: the letters of the last four drawers opened")
        .Field("unlockGridDrawerFlag", &GridDrawerGimmick::unlockGridDrawerFlag, "set true when the word is right with both cards found")
        .Field("getBingoCardFlag", &GridDrawerGimmick::getBingoCardFlag, "true once the bingo card is found")
        .Field("scratchCardFlag", &GridDrawerGimmick::scratchCardFlag, "true once the scratch card is found")
        .Field("unlockAudio", &GridDrawerGimmick::unlockAudio, "played when the centre drawer springs open")
        .Method("CloseAllDoor", &GridDrawerGimmick::CloseAllDoor)
        .Method("OpenDoor", &GridDrawerGimmick::OpenDoor)
        .Method("OpenCenterDoorMovie", &GridDrawerGimmick::OpenCenterDoorMovie);
}

// Bind the two methods as a pair: each only writes the flag and Sync does nothing, so a view that
// calls EnterRoom without ExitRoom leaves the flag true after it is left.
void GridGimmick::Describe(Platform::TypeBuilder<GridGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("playerLookFlagID", &GridGimmick::playerLookFlagID)
        .Method("EnterRoom", &GridGimmick::EnterRoom)
        .Method("ExitRoom", &GridGimmick::ExitRoom);
}

// The four tube flags are separate members, each with its own key, so a further tube flag needs
// both a new member and a new line here.
void TestTubeGimmick::Describe(Platform::TypeBuilder<TestTubeGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("tubeSprites", &TestTubeGimmick::tubeSprites, Platform::FieldKind::Picture, "the picture of each tube")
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

// The frame numbers are constants, not fields, so sprites has to follow them: 0 and 1 nibble, 2 is
// startled, 3 to 5 close the movie. Content gets EnterRoom, which goes through StartPlayMovie, so
// the room is paused and the controls hidden; PlayMovie is not listed here.
void RatMovieGimmick::Describe(Platform::TypeBuilder<RatMovieGimmick>& type) {
    type.Inherit<EG::BaseMovieGimmick>()
        .Field("image", &RatMovieGimmick::image)
        .Field("sprites", &RatMovieGimmick::sprites, Platform::FieldKind::Picture, "the frames of the movie")
        .Field("bikkuri", &RatMovieGimmick::bikkuri)
        .Field("bikkuriAudio", &RatMovieGimmick::bikkuriAudio)
        .Field("mouseAudio", &RatMovieGimmick::mouseAudio)
        .Field("message", &RatMovieGimmick::message)
        .Method("EnterRoom", &RatMovieGimmick::EnterRoom);
}

// No methods are listed because the hole hooks into attachItemGimmick at DoInit, which makes that
// field the link all its reactions depend on. The hammer's item name and the BreakHole flag are
// fixed in the class and cannot be set from content. passPlayer is plain text and must be spelled
// exactly as the players are written in passByFlag.
void ConnectionHoleGimmick::Describe(Platform::TypeBuilder<ConnectionHoleGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("attachItemGimmick", &ConnectionHoleGimmick::attachItemGimmick)
        .Field("receiveMessage", &ConnectionHoleGimmick::receiveMessage)
        .Field("passByFlag", &ConnectionHoleGimmick::passByFlag)
        .Field("passPlayer", &ConnectionHoleGimmick::passPlayer, "this room's player as written to passByFlag (\"Player1\")")
        .Field("breakAudioID", &ConnectionHoleGimmick::breakAudioID)
        .Field("breakMessage", &ConnectionHoleGimmick::breakMessage)
        .Field("infoMessage", &ConnectionHoleGimmick::infoMessage)
        .Field("tooBigItems", &ConnectionHoleGimmick::tooBigItems, "items this place refuses as too big")
        .Field("tooBigMessage", &ConnectionHoleGimmick::tooBigMessage)
        .Field("refuseMessage", &ConnectionHoleGimmick::refuseMessage, "any other item")
        .Field("emptyMessage", &ConnectionHoleGimmick::emptyMessage, "nothing selected");
}

// This infoMessage belongs to this component alone: ConnectionHoleGimmick has a field with the
// same key, and each has to be set for itself.
void UpdateInfoMessageGimmick::Describe(Platform::TypeBuilder<UpdateInfoMessageGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("updateFlagID", &UpdateInfoMessageGimmick::updateFlagID)
        .Field("infoMessage", &UpdateInfoMessageGimmick::infoMessage)
        .Method("EnterRoom", &UpdateInfoMessageGimmick::EnterRoom);
}

// There is no method to switch the lamp, since Sync derives the look from the flag: false shows
// roomLampOff, true hides it. Writing the flag changes nothing on screen until the next sync.
// roomLampOff may be left unset.
void RoomLampGimmick::Describe(Platform::TypeBuilder<RoomLampGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("roomLampOnFlag", &RoomLampGimmick::roomLampOnFlag)
        .Field("roomLampOff", &RoomLampGimmick::roomLampOff);
}

// Only TouchDoor is listed, so a touch bound in content passes the equipment check; OpenDoor skips
// that check and stays a call for code. The movie, the switch button and messageUI may be left
// unset, as OpenDoor tests each one, but exitViewID is used without a test.
void ExitDoor2Gimmick::Describe(Platform::TypeBuilder<ExitDoor2Gimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("player2EquipFlagID", &ExitDoor2Gimmick::player2EquipFlagID)
        .Field("exitViewID", &ExitDoor2Gimmick::exitViewID)
        .Field("doorOpenMovieGimmick", &ExitDoor2Gimmick::doorOpenMovieGimmick)
        .Field("roomSwitchBtn", &ExitDoor2Gimmick::roomSwitchBtn)
        .Field("openMessage", &ExitDoor2Gimmick::openMessage)
        .Field("notOpenMessage", &ExitDoor2Gimmick::notOpenMessage)
        .Field("messageUI", &ExitDoor2Gimmick::messageUI)
        .Method("TouchDoor", &ExitDoor2Gimmick::TouchDoor);
}

// SyncMoveViewBtn is the same work Sync does, listed so that content can refresh the move controls
// without a view sync. openFenceFlagID has to name the same flag as the one on SignBoardGimmick,
// because each component holds its own ID.
void FenceGimmick::Describe(Platform::TypeBuilder<FenceGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("openFenceFlagID", &FenceGimmick::openFenceFlagID)
        .Field("fenceViewID", &FenceGimmick::fenceViewID)
        .Field("outside4ViewID", &FenceGimmick::outside4ViewID)
        .Field("fenceViewUnit", &FenceGimmick::fenceViewUnit)
        .Method("SyncMoveViewBtn", &FenceGimmick::SyncMoveViewBtn);
}

// The two movies are not interchangeable: the first starts the sequence and the fence opens only
// after the second. No method is listed because Sync starts them by itself once the view, the flag
// and the equipment agree.
void SignBoardGimmick::Describe(Platform::TypeBuilder<SignBoardGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("openFenceFlagID", &SignBoardGimmick::openFenceFlagID)
        .Field("player1EquipFlagID", &SignBoardGimmick::player1EquipFlagID)
        .Field("signBoardViewID", &SignBoardGimmick::signBoardViewID)
        .Field("openFanceMovie", &SignBoardGimmick::openFanceMovie)
        .Field("openFanceMovie2", &SignBoardGimmick::openFanceMovie2)
        .Field("fenceGimmick", &SignBoardGimmick::fenceGimmick)
        .Field("rabbitMessage", &SignBoardGimmick::rabbitMessage);
}

// Setting loop gives up whatever should follow the movie, because its end is never reached. The
// running sequence, seq, is play state and is therefore not a field.
void DTMovieGimmick::Describe(Platform::TypeBuilder<DTMovieGimmick>& type) {
    type.Inherit<EG::BaseMovieGimmick>().Field("movie", &DTMovieGimmick::movie).Field("loop", &DTMovieGimmick::loop);
}

void ImageSwitchMovieGimmick::Describe(Platform::TypeBuilder<ImageSwitchMovieGimmick>& type) {
    type.Inherit<EG::BaseMovieGimmick>()
        .Field("targetImage", &ImageSwitchMovieGimmick::targetImage)
        .Field("sprites", &ImageSwitchMovieGimmick::sprites, Platform::FieldKind::Picture, "the frames, shown in turn")
        .Field("fps", &ImageSwitchMovieGimmick::fps, "0 or less plays at kDefaultFps")
        .Field("loops", &ImageSwitchMovieGimmick::loops);
}

// The number of knocks is the constant kOpenKnock and the running count is not a field, so neither
// can be set here. A sync clears the count: after two knocks and a sync, the next knock is the
// first again and two more are needed to open.
void KnockOpenGimmick::Describe(Platform::TypeBuilder<KnockOpenGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("knockObjectBtn", &KnockOpenGimmick::knockObjectBtn)
        .Field("swapGimmick", &KnockOpenGimmick::swapGimmick)
        .Field("knockAudioID", &KnockOpenGimmick::knockAudioID)
        .Field("knockMessage", &KnockOpenGimmick::knockMessage)
        .Field("openMessage", &KnockOpenGimmick::openMessage)
        .Method("TouchKnockObject", &KnockOpenGimmick::TouchKnockObject);
}

// The order of objs matters, since the first ones are shown: with five objects, 3 held shows the
// first three and 7 held shows all five. distance is 120 unless content sets it.
void MultipleDetailGimmick::Describe(Platform::TypeBuilder<MultipleDetailGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("objs", &MultipleDetailGimmick::objs)
        .Field("itemID", &MultipleDetailGimmick::itemID)
        .Field("distance", &MultipleDetailGimmick::distance);
}

// Exclusion covers just the swaps in this list. With A, B and C listed and B switched, switching C
// first returns all three to default, so C alone ends up switched; a swap left out keeps its
// state. DefaultAll offers the return on its own.
void SwapDefaultGimmick::Describe(Platform::TypeBuilder<SwapDefaultGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("swapGimmicks", &SwapDefaultGimmick::swapGimmicks)
        .Method("DefaultAll", &SwapDefaultGimmick::DefaultAll);
}

// Match has to be bound after each letter entered, because Sync does nothing and would not notice
// a full entry. OPEN entered while unlockRefrigeratorDoorFlag is false counts as wrong and is
// cleared. switchDefaultFlags and switcheOffs must describe the same switches: the flags are reset
// at once, the swaps half a second later.
void SwitchBoxGimmick::Describe(Platform::TypeBuilder<SwitchBoxGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("inputFlag", &SwitchBoxGimmick::inputFlag)
        .Field("unlockRefrigeratorDoorFlag", &SwitchBoxGimmick::unlockRefrigeratorDoorFlag)
        .Field("unlockFlag", &SwitchBoxGimmick::unlockFlag)
        .Field("unlockAudio", &SwitchBoxGimmick::unlockAudio)
        .Field("resetAudioID", &SwitchBoxGimmick::resetAudioID)
        .Field("unlockSyncObj", &SwitchBoxGimmick::unlockSyncObj)
        .Field("switchDefaultFlags", &SwitchBoxGimmick::switchDefaultFlags)
        .Field("switcheOffs", &SwitchBoxGimmick::switcheOffs)
        .Field("unlockMessage", &SwitchBoxGimmick::unlockMessage)
        .Method("Match", &SwitchBoxGimmick::Match);
}

// UpdateDisplay is listed beside TouchCoinSlot, so content can call for the display without a
// touch of the slot. displaySprs holds one picture per state, so its order and length have to fit
// the states.
void VendingMachineGimmick::Describe(Platform::TypeBuilder<VendingMachineGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("coinSlotButtonGimmick", &VendingMachineGimmick::coinSlotButtonGimmick)
        .Field("coinItemID", &VendingMachineGimmick::coinItemID)
        .Field("insertCoinFlagID", &VendingMachineGimmick::insertCoinFlagID)
        .Field("display", &VendingMachineGimmick::display)
        .Field("displaySprs", &VendingMachineGimmick::displaySprs, Platform::FieldKind::Picture, "the display pictures, one per state")
        .Field("coinAudio", &VendingMachineGimmick::coinAudio)
        .Field("insertCoinMessage", &VendingMachineGimmick::insertCoinMessage)
        .Method("TouchCoinSlot", &VendingMachineGimmick::TouchCoinSlot)
        .Method("UpdateDisplay", &VendingMachineGimmick::UpdateDisplay);
}

// The trigger is a field and TouchTrigger a method under its own key, so setting the one does not
// by itself name the other in content.
void WallRackGimmick::Describe(Platform::TypeBuilder<WallRackGimmick>& type) {
    type.Inherit<EG::BaseExtraGimmick>()
        .Field("moveType", &WallRackGimmick::moveType)
        .Field("trigger", &WallRackGimmick::trigger)
        .Field("wallRackFlag", &WallRackGimmick::wallRackFlag)
        .Field("moveAudioID", &WallRackGimmick::moveAudioID)
        .Field("moveMessage", &WallRackGimmick::moveMessage)
        .Method("TouchTrigger", &WallRackGimmick::TouchTrigger);
}

}  // namespace Quince

// These lines stand outside the namespace, hence the qualified class names. Each of the 18 classes
// described above has one line here, in the same order; a new gimmick needs both its Describe and
// its registration.
TWOROOMS_REGISTER_COMPONENT(Quince::GridDrawerGimmick, "GridDrawerGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::GridGimmick, "GridGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::TestTubeGimmick, "TestTubeGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::RatMovieGimmick, "RatMovieGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::ConnectionHoleGimmick, "ConnectionHoleGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::UpdateInfoMessageGimmick, "UpdateInfoMessageGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::RoomLampGimmick, "RoomLampGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::ExitDoor2Gimmick, "ExitDoor2Gimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::FenceGimmick, "FenceGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::SignBoardGimmick, "SignBoardGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::DTMovieGimmick, "DTMovieGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::ImageSwitchMovieGimmick, "ImageSwitchMovieGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::KnockOpenGimmick, "KnockOpenGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::MultipleDetailGimmick, "MultipleDetailGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::SwapDefaultGimmick, "SwapDefaultGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::SwitchBoxGimmick, "SwitchBoxGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::VendingMachineGimmick, "VendingMachineGimmick")
TWOROOMS_REGISTER_COMPONENT(Quince::WallRackGimmick, "WallRackGimmick")
