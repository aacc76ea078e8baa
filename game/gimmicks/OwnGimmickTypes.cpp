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

void GridDrawerGimmick::Describe(Platform::TypeBuilder<GridDrawerGimmick>& type) {
    type.About("The 5 x 5 drawer cabinet: opening a drawer closes the others; the right word of four drawers with both clue cards opens the centre drawer.")
        .Inherit<EG::BaseExtraGimmick>()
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

void GridGimmick::Describe(Platform::TypeBuilder<GridGimmick>& type) {
    type.About("Records in a flag whether the character is looking through the grille; the view's enter and leave events call EnterRoom and ExitRoom.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("playerLookFlagID", &GridGimmick::playerLookFlagID, "true while the character looks through the grille")
        .Method("EnterRoom", &GridGimmick::EnterRoom)
        .Method("ExitRoom", &GridGimmick::ExitRoom);
}

void TestTubeGimmick::Describe(Platform::TypeBuilder<TestTubeGimmick>& type) {
    type.About("A rack of four test tubes in four places: touch a tube to lift it, another place to swap the two, the lifted tube to put it back.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("tubeSprites", &TestTubeGimmick::tubeSprites, Platform::FieldKind::Picture, "the picture of each tube")
        .Field("tubes", &TestTubeGimmick::tubes, "the standing display of each place (place 1 first); its children are the tubes, one shown")
        .Field("tubeRaises", &TestTubeGimmick::tubeRaises, "the lifted display of each place")
        .Field("tubeRaiseImages", &TestTubeGimmick::tubeRaiseImages, "the picture of each lifted display, set to the lifted tube's picture")
        .Field("tubeFlagID1", &TestTubeGimmick::tubeFlagID1, "text flag: the number of the tube standing in place 1")
        .Field("tubeFlagID2", &TestTubeGimmick::tubeFlagID2, "text flag: the number of the tube standing in place 2")
        .Field("tubeFlagID3", &TestTubeGimmick::tubeFlagID3, "text flag: the number of the tube standing in place 3")
        .Field("tubeFlagID4", &TestTubeGimmick::tubeFlagID4, "text flag: the number of the tube standing in place 4")
        .Field("raiseAudio", &TestTubeGimmick::raiseAudio, "played when a tube is lifted")
        .Field("putAudio", &TestTubeGimmick::putAudio, "played when a tube is put down")
        .Field("lockFlag", &TestTubeGimmick::lockFlag, "while true the tubes can no longer be moved (a lifted one can still be put back)")
        .Field("onRaiseFlag", &TestTubeGimmick::onRaiseFlag, "true while a tube is lifted")
        .Field("syncObject", &TestTubeGimmick::syncObject, "the object synchronised after every move, so that what the arrangement opens can follow")
        .Method("TouchTube", &TestTubeGimmick::TouchTube)
        .Method("TouchTubeRaise", &TestTubeGimmick::TouchTubeRaise);
}

void RatMovieGimmick::Describe(Platform::TypeBuilder<RatMovieGimmick>& type) {
    type.About("The rat by its hole: nibbling, startled by the surprise mark, then running off; content calls EnterRoom to play it.")
        .Inherit<EG::BaseMovieGimmick>()
        .Field("image", &RatMovieGimmick::image, "the picture element that shows the rat's frames")
        .Field("sprites", &RatMovieGimmick::sprites, Platform::FieldKind::Picture, "the frames of the movie")
        .Field("bikkuri", &RatMovieGimmick::bikkuri, "the surprise mark shown when the rat is startled")
        .Field("bikkuriAudio", &RatMovieGimmick::bikkuriAudio, "played when the rat is startled")
        .Field("mouseAudio", &RatMovieGimmick::mouseAudio, "played as the rat runs off")
        .Field("message", &RatMovieGimmick::message, "message table shown when the movie starts")
        .Method("EnterRoom", &RatMovieGimmick::EnterRoom);
}

void ConnectionHoleGimmick::Describe(Platform::TypeBuilder<ConnectionHoleGimmick>& type) {
    type.About("The hole between the two rooms: passes items to the other room and is broken wider once by the hammer.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("attachItemGimmick", &ConnectionHoleGimmick::attachItemGimmick, "the hole's attach place, which this gimmick hooks into")
        .Field("receiveMessage", &ConnectionHoleGimmick::receiveMessage, "message table shown when an item from the other room is taken out")
        .Field("passByFlag", &ConnectionHoleGimmick::passByFlag, "text flag: the player who put the item in the hole")
        .Field("passPlayer", &ConnectionHoleGimmick::passPlayer, "this room's player as written to passByFlag (\"Player1\")")
        .Field("breakAudioID", &ConnectionHoleGimmick::breakAudioID, "played when the hole is broken wider")
        .Field("breakMessage", &ConnectionHoleGimmick::breakMessage, "message table shown when the hole is broken wider")
        .Field("infoMessage", &ConnectionHoleGimmick::infoMessage, "the notice played when the hole is broken wider")
        .Field("tooBigItems", &ConnectionHoleGimmick::tooBigItems, "items this place refuses as too big")
        .Field("tooBigMessage", &ConnectionHoleGimmick::tooBigMessage, "message table shown when the item is too big for the hole as it is")
        .Field("refuseMessage", &ConnectionHoleGimmick::refuseMessage, "any other item")
        .Field("emptyMessage", &ConnectionHoleGimmick::emptyMessage, "nothing selected");
}

void UpdateInfoMessageGimmick::Describe(Platform::TypeBuilder<UpdateInfoMessageGimmick>& type) {
    type.About("A notice shown the first time only: content calls EnterRoom, which writes the flag and plays the notice once.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("updateFlagID", &UpdateInfoMessageGimmick::updateFlagID, "set true once the notice has been shown")
        .Field("infoMessage", &UpdateInfoMessageGimmick::infoMessage, "the notice played")
        .Method("EnterRoom", &UpdateInfoMessageGimmick::EnterRoom);
}

void RoomLampGimmick::Describe(Platform::TypeBuilder<RoomLampGimmick>& type) {
    type.About("The lamp of a room: its dark look is shown exactly while the lamp flag is false.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("roomLampOnFlag", &RoomLampGimmick::roomLampOnFlag, "true once the lamp is on")
        .Field("roomLampOff", &RoomLampGimmick::roomLampOff, "the dark look, shown while the lamp is off");
}

void ExitDoor2Gimmick::Describe(Platform::TypeBuilder<ExitDoor2Gimmick>& type) {
    type.About("The heavy exit door of room 2: only the second character after the energy drink pushes it open.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("player2EquipFlagID", &ExitDoor2Gimmick::player2EquipFlagID, "text flag: what the second character holds; the door opens for the energy drink")
        .Field("exitViewID", &ExitDoor2Gimmick::exitViewID, "the open-door view moved to when the door opens")
        .Field("doorOpenMovieGimmick", &ExitDoor2Gimmick::doorOpenMovieGimmick, "the door movie played when it opens")
        .Field("roomSwitchBtn", &ExitDoor2Gimmick::roomSwitchBtn, "the room switch button, hidden once the door opens")
        .Field("openMessage", &ExitDoor2Gimmick::openMessage, "message table shown when the door opens")
        .Field("notOpenMessage", &ExitDoor2Gimmick::notOpenMessage, "message table shown when the door does not move")
        .Field("messageUI", &ExitDoor2Gimmick::messageUI, "the message line, told that the door is open")
        .Method("TouchDoor", &ExitDoor2Gimmick::TouchDoor);
}

void FenceGimmick::Describe(Platform::TypeBuilder<FenceGimmick>& type) {
    type.About("The garden fence: once it is open, the fence view gains its move to the right into the garden.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("openFenceFlagID", &FenceGimmick::openFenceFlagID, "true once the fence is open")
        .Field("fenceViewID", &FenceGimmick::fenceViewID, "the fence view, which gains the move once the fence is open")
        .Field("outside4ViewID", &FenceGimmick::outside4ViewID, "the garden view moved to from the fence view")
        .Field("fenceViewUnit", &FenceGimmick::fenceViewUnit, "the fence view's unit")
        .Method("SyncMoveViewBtn", &FenceGimmick::SyncMoveViewBtn);
}

void SignBoardGimmick::Describe(Platform::TypeBuilder<SignBoardGimmick>& type) {
    type.About("The sign board by the gate: looking at it in the bunny hat plays the gate movie once, after which the fence is open.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("openFenceFlagID", &SignBoardGimmick::openFenceFlagID, "true once the fence is open; the movie plays only before")
        .Field("player1EquipFlagID", &SignBoardGimmick::player1EquipFlagID, "text flag: what the first character wears (the movie wants the bunny hat)")
        .Field("signBoardViewID", &SignBoardGimmick::signBoardViewID, "the sign board's view, where the movie can start")
        .Field("openFanceMovie", &SignBoardGimmick::openFanceMovie, "the first part of the gate movie")
        .Field("openFanceMovie2", &SignBoardGimmick::openFanceMovie2, "the second part of the gate movie, after the view goes back")
        .Field("fenceGimmick", &SignBoardGimmick::fenceGimmick, "the fence opened by the movie")
        .Field("rabbitMessage", &SignBoardGimmick::rabbitMessage, "message table shown when the rabbit lets the cat in");
}

void DTMovieGimmick::Describe(Platform::TypeBuilder<DTMovieGimmick>& type) {
    type.About("A gimmick movie played from an edited motion sequence, once or in an endless loop.")
        .Inherit<EG::BaseMovieGimmick>().Field("movie", &DTMovieGimmick::movie, "the motion sequence played; steps without a target move this object").Field("loop", &DTMovieGimmick::loop, "play the sequence over and over");
}

void ImageSwitchMovieGimmick::Describe(Platform::TypeBuilder<ImageSwitchMovieGimmick>& type) {
    type.About("A flip-book movie: shows its pictures one after another in one picture element, `loops` times over.")
        .Inherit<EG::BaseMovieGimmick>()
        .Field("targetImage", &ImageSwitchMovieGimmick::targetImage, "the picture element the frames are shown in")
        .Field("sprites", &ImageSwitchMovieGimmick::sprites, Platform::FieldKind::Picture, "the frames, shown in turn")
        .Field("fps", &ImageSwitchMovieGimmick::fps, "0 or less plays at kDefaultFps")
        .Field("loops", &ImageSwitchMovieGimmick::loops, "how many times the row of frames plays");
}

void KnockOpenGimmick::Describe(Platform::TypeBuilder<KnockOpenGimmick>& type) {
    type.About("Opens on the third knock in a row: each touch of its button knocks, the third swaps the object open.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("knockObjectBtn", &KnockOpenGimmick::knockObjectBtn, "the button whose touches knock")
        .Field("swapGimmick", &KnockOpenGimmick::swapGimmick, "the swap that opens the object on the third knock")
        .Field("knockAudioID", &KnockOpenGimmick::knockAudioID, "played on each knock")
        .Field("knockMessage", &KnockOpenGimmick::knockMessage, "message table shown on a knock; may be left out")
        .Field("openMessage", &KnockOpenGimmick::openMessage, "message table shown when the object opens; may be left out")
        .Method("TouchKnockObject", &KnockOpenGimmick::TouchKnockObject);
}

void MultipleDetailGimmick::Describe(Platform::TypeBuilder<MultipleDetailGimmick>& type) {
    type.About("Shows one picture per unit held of an item, in a row centred on the object (the coins in the coin detail).")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("objs", &MultipleDetailGimmick::objs, "the pictures; the first n are shown for n held")
        .Field("itemID", &MultipleDetailGimmick::itemID, "the item counted")
        .Field("distance", &MultipleDetailGimmick::distance, "the space between two pictures of the row");
}

void SwapDefaultGimmick::Describe(Platform::TypeBuilder<SwapDefaultGimmick>& type) {
    type.About("Keeps a set of swaps mutually exclusive: switching one away from its default first returns all of them to it.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("swapGimmicks", &SwapDefaultGimmick::swapGimmicks, "the swaps kept mutually exclusive")
        .Method("DefaultAll", &SwapDefaultGimmick::DefaultAll);
}

void SwitchBoxGimmick::Describe(Platform::TypeBuilder<SwitchBoxGimmick>& type) {
    type.About("The ten-switch box: after each entry content calls Match; the right four letters open it, any other four reset the switches.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("inputFlag", &SwitchBoxGimmick::inputFlag, "text flag: the letters of the switches entered")
        .Field("unlockRefrigeratorDoorFlag", &SwitchBoxGimmick::unlockRefrigeratorDoorFlag, "the box opens only once this flag is true")
        .Field("unlockFlag", &SwitchBoxGimmick::unlockFlag, "set true when the box opens")
        .Field("unlockAudio", &SwitchBoxGimmick::unlockAudio, "played when the box opens")
        .Field("resetAudioID", &SwitchBoxGimmick::resetAudioID, "played when a wrong entry flips the switches back")
        .Field("unlockSyncObj", &SwitchBoxGimmick::unlockSyncObj, "the object synchronised when the box opens")
        .Field("switchDefaultFlags", &SwitchBoxGimmick::switchDefaultFlags, "the switch flags written back on a wrong entry")
        .Field("switcheOffs", &SwitchBoxGimmick::switcheOffs, "the switch swaps turned back on a wrong entry")
        .Field("unlockMessage", &SwitchBoxGimmick::unlockMessage, "message table shown when the box opens")
        .Method("Match", &SwitchBoxGimmick::Match);
}

void VendingMachineGimmick::Describe(Platform::TypeBuilder<VendingMachineGimmick>& type) {
    type.About("The vending machine that takes coins: a coin used on its slot is discarded and counted, the display shows the count.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("coinSlotButtonGimmick", &VendingMachineGimmick::coinSlotButtonGimmick, "the coin slot's button")
        .Field("coinItemID", &VendingMachineGimmick::coinItemID, "the coin item the slot takes")
        .Field("insertCoinFlagID", &VendingMachineGimmick::insertCoinFlagID, "text flag: how many coins are in")
        .Field("display", &VendingMachineGimmick::display, "the display whose picture shows the count")
        .Field("displaySprs", &VendingMachineGimmick::displaySprs, Platform::FieldKind::Picture, "the display pictures, one per state")
        .Field("coinAudio", &VendingMachineGimmick::coinAudio, "played when a coin goes in")
        .Field("insertCoinMessage", &VendingMachineGimmick::insertCoinMessage, "message table shown when a coin goes in")
        .Method("TouchCoinSlot", &VendingMachineGimmick::TouchCoinSlot)
        .Method("UpdateDisplay", &VendingMachineGimmick::UpdateDisplay);
}

void WallRackGimmick::Describe(Platform::TypeBuilder<WallRackGimmick>& type) {
    type.About("One winder of a wall rack on a rail of five stops: its trigger moves the rack one stop left or right.")
        .Inherit<EG::BaseExtraGimmick>()
        .Field("moveType", &WallRackGimmick::moveType, "which way this winder moves the rack: L or R")
        .Field("trigger", &WallRackGimmick::trigger, "the button that turns this winder")
        .Field("wallRackFlag", &WallRackGimmick::wallRackFlag, "text flag: the rack's stop")
        .Field("moveAudioID", &WallRackGimmick::moveAudioID, "played when the rack moves")
        .Field("moveMessage", &WallRackGimmick::moveMessage, "message table shown when the rack moves")
        .Method("TouchTrigger", &WallRackGimmick::TouchTrigger);
}

}  // namespace Quince
