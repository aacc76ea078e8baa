#pragma once
// A placed object that can be taken off (RM__<name>): a touch clears its attach
// flag, gives an item back (with the obtain sound the first time, the remove sound
// later) and hides it. Under an AttachItemGimmick it is the place's respond object
// for the item it gives back, and the place decides when it is shown.
#include <memory>
#include <vector>

#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/groups/ItemObtainGroup.h"

namespace EG {

class RemoveGimmick : public ButtonGimmick {
public:
    static void Describe(Platform::TypeBuilder<RemoveGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::RM__; }
    bool DisableTouchAudio() const override { return true; }
    bool DisableTouchMessage() const override { return true; }
    // The prefix and attachFlag's id without "Attach".
    std::string GetCustomName() const override;
    void Touch() override;
    // Without an attach parent: shown exactly while attachFlag is true.
    void Sync() override;

    const std::string& GetObtainItemID() const { return itemObtainGroup.GetItemID().GetID(); }
    const std::vector<Platform::SceneObject*>& GetTargetObjs() const { return targetObjs; }
    void SetSyncByAttachGimmick() { syncByAttachGimmick = true; }
    void SetPostRemoveAction(Ember::Action f) { PostRemove = std::move(f); }
    bool IsRunningUI() const { return runningUI; }

    // Content fields.
    FlagID attachFlag = FlagID::CreateBool("Attach");
    bool obtainItem = false;
    ItemObtainGroup itemObtainGroup{ItemIDType::N};
    FlagID itemObtainFlag = FlagID::CreateBoolNullable("Get");
    bool disableGimmick = false;
    Ember::AudioID removeAudio;
    bool syncByAttachGimmick = false;
    std::vector<Platform::SceneObject*> targetObjs;
    std::shared_ptr<const Ember::ScriptableTextData> removeMessage;
    Ember::Action PostRemove;

protected:
    void DoInit() override;

private:
    void GiveItemBack();
    void Hide();
    void SetShown(bool shown);

    bool runningUI = false;
};

}  // namespace EG
