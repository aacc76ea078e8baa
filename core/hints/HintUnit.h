#pragma once
// One hint of a room (object named H__<id>) under the hint store's unit root: the
// flag conditions under which it applies and the flag that records its unlocking.
// Its pages and kind are on the game's hint screen component on the same object.
#include "core/flags/FlagID.h"
#include "core/groups/FlagEqualListGroup.h"
#include "core/main/BaseUnit.h"

namespace EG {

class FlagMain;

class HintUnit : public BaseUnit {
public:
    static void Describe(Platform::TypeBuilder<HintUnit>& type);

    PrefixType GetPrefixType() const override { return PrefixType::H__; }
    void Sync() override {}

    // Binds the conditions and the unlock flag to the room's flag store.
    void Bind(FlagMain* flags);
    // All conditions hold (an empty list holds).
    bool IsActive() const { return flag.ReadAll(); }
    // Marks it unlocked and writes true to the unlock flag (saved and shared with the
    // other room); nothing is written when the unlock flag is empty.
    void Unlock();
    // Unlocked in this run, or its unlock flag is already true: a hint paid for once
    // stays open after a restart and in the other room.
    bool IsUnlocked() const;

    // Content fields.
    FlagEqualListGroup flag{"Flag"};
    FlagID unlockFlag = FlagID::CreateBoolNullable("UnlockHint");
    bool isUnlocked = false;
};

}  // namespace EG
