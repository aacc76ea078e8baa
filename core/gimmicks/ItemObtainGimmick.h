#pragma once
// An object the player picks up (IO__<name>): a touch sets its obtained flag, puts
// its items into the inventory and hides it with its targets; Sync keeps it hidden
// once the flag is set.
#include <memory>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/groups/ItemAmountListGroup.h"

namespace EG {

class ItemObtainGimmick : public ButtonGimmick {
public:
    static void Describe(Platform::TypeBuilder<ItemObtainGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::IO__; }
    bool DisableTouchAudio() const override { return true; }
    bool DisableTouchMessage() const override { return true; }
    // The prefix and the first obtain item's id.
    std::string GetCustomName() const override;
    void Sync() override;

    // The touch action: flag, items, hide, again-sound, message.
    void Obtain();
    // customFlag with useCustomFlag, else obtainFlag.
    const FlagID& GetObtainedFlag() const { return useCustomFlag ? customFlag : obtainFlag; }

    // Content fields.
    ItemAmountListGroup obtainItems{"Obtain Items"};
    bool useObtainAgainFlag = false;
    FlagID obtainAgainFlag = FlagID::CreateBoolNullable();
    Ember::AudioID obtainAgainAudio;
    bool useCustomFlag = false;
    FlagID obtainFlag = FlagID::CreateBool();
    FlagID customFlag = FlagID::CreateBool("Get");
    std::vector<Platform::SceneObject*> targetObjs;
    std::shared_ptr<const Ember::ScriptableTextData> obtainMessage;

protected:
    void DoInit() override;

private:
    void SetShown(bool shown);
};

}  // namespace EG
