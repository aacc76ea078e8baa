/*
 * Drives the cabinet through two hooks on each drawer's swap: one closes all drawers before the
 * swap, the other adds the drawer's letter to a string flag after it. When the record matches the
 * code and both card flags are set, the unlock flag is written and a delayed step opens the centre
 * drawer.
 */
#include "game/gimmicks/GridDrawerGimmick.h"

#include "core/gimmicks/SwapGimmick.h"
#include "core/main/GameToucher.h"
#include "game/gimmicks/DelayedCall.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

std::string GridDrawerGimmick::DrawerLetter(int index) {
    if (index < 0 || index >= kDoorCount || index == kCenterDoor) return {};
    // The centre has no letter, so the letters after it move up by one.
    char letter = static_cast<char>('A' + (index < kCenterDoor ? index : index - 1));
    // Index 11 gives L, 13 gives M and 24 gives X.
    return std::string(1, letter);
}

void GridDrawerGimmick::DoInit() {
    inputGridDrawerFlag.SetMain(fMain());
    unlockGridDrawerFlag.SetMain(fMain());
    getBingoCardFlag.SetMain(fMain());
    scratchCardFlag.SetMain(fMain());
    BindAudio(unlockAudio);
    if (doors.size() != kDoorCount)
        Platform::Log::Error("Quince : GridDrawerGimmick [ " + GetObject()->Path() + " ] > doors が " +
                             std::to_string(doors.size()) + " 個だよ（25 個のはず）");
    for (size_t i = 0; i < doors.size() && i < kDoorCount; ++i) {
        EG::SwapGimmick* door = doors[i];
        if (!door) continue;
        // Closing has to come before the swap; done afterwards, it would also reset the drawer
        // just opened.
        door->SetPreSwapOffAction([this] { CloseAllDoor(); });
        std::string letter = DrawerLetter(static_cast<int>(i));
        if (!letter.empty()) door->SetPostSwapOffAction([this, letter] { OpenDoor(letter); });
    }
}

void GridDrawerGimmick::CloseAllDoor() {
    for (EG::SwapGimmick* door : doors)
        if (door) door->ResetDefault();
}

void GridDrawerGimmick::OpenDoor(const std::string& pos) {
    // Once unlocked, the record is frozen and the opening cannot start again from here.
    if (unlockGridDrawerFlag.Read()) return;
    std::string record = inputGridDrawerFlag.ReadString();
    // A record longer than four (written by something else) keeps its newest letters.
    while (record.size() >= kRecordLength) record.erase(0, 1);
    // With "AIOB" stored and X opened, the loop above drops the A and the record becomes "IOBX".
    record += pos;
    inputGridDrawerFlag.Write(record);
    // The cards are checked only as a letter is recorded, so a card found after the word was
    // entered takes effect when the whole word is entered again.
    if (record == kCode && getBingoCardFlag.Read() && scratchCardFlag.Read()) {
        unlockGridDrawerFlag.Write(true);
        OpenCenterDoorMovie();
    }
}

void GridDrawerGimmick::OpenCenterDoorMovie() {
    EG::GameToucher* toucher = GetGameToucher();
    if (toucher) toucher->DisableTouch(false);
    PlayIfSet(unlockAudio);
    if (seq) seq->Kill(true);
    seq = DelayedCall::After(*GetObject(), kOpenCenterDelay, [this, toucher] {
        // This also puts the centre drawer on its default side, so the swap that follows turns it
        // open.
        CloseAllDoor();
        if (kCenterDoor < static_cast<int>(doors.size()) && doors[kCenterDoor]) doors[kCenterDoor]->Swap();
        if (toucher) toucher->EnableTouch();
    });
}

}  // namespace Quince
