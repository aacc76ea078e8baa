#pragma once
// A lock that opens once its key flags, key views and key item are right (UL__<name>).
// Its object holds what is shown once open and is inactive while locked. Tried by
// locks (GimmickLock in unlocker mode), by the unlock step of GimmickPost and by
// DoGimmick; the unlock is one-way and kept in unlockFlag.
#include <memory>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseGimmick.h"
#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/ItemUseListGroup.h"
#include "core/views/ViewID.h"

namespace EG {

class UnlockerGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<UnlockerGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::UL__; }
    // The prefix and unlockFlag's id without "Unlock".
    std::string GetCustomName() const override;
    void DoGimmick() override { MatchKeys(); }
    // Active exactly when unlocked.
    void Sync() override;

    // Key flags all hold, the current view is a key view (when any is listed) and the
    // selected item is a key item (when any is listed; a fitting item is used up here).
    bool KeysAreCorrect();
    // Sets the flag, shows the object, plays the sound and message, runs the post
    // effects; nothing when already unlocked.
    void Unlock();
    // Unlocks when the keys are correct; returns whether they were.
    bool MatchKeys();
    bool IsUnlocked() const { return unlockFlag.Read(); }

    // Content fields.
    FlagID unlockFlag = FlagID::CreateBool("Unlock");
    FlagEqualListGroup flagEquals{"Key Flags"};
    ItemUseListGroup itemUseGroups{"Key Items"};
    std::vector<ViewID> viewIDs;
    Ember::AudioID unlockAudio;
    std::shared_ptr<const Ember::ScriptableTextData> unlockMessage;

protected:
    void DoInit() override;
};

}  // namespace EG
