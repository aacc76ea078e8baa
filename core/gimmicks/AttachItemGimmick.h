#pragma once
// A place where a selected item is put (AI__<name>): a touch with a fitting item
// uses it, sets the attach flag (and, when several items fit, which one) and shows
// the item's respond object, the direct child whose RemoveGimmick gives that item
// back. While attached the child takes the touches; taking it off empties the place.
#include <memory>
#include <set>
#include <string>

#include "app/Action.h"
#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/ButtonGimmick.h"
#include "core/groups/ItemUseListGroup.h"

namespace EG {

class RemoveGimmick;

class AttachItemGimmick : public ButtonGimmick {
public:
    static void Describe(Platform::TypeBuilder<AttachItemGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::AI__; }
    bool DisableTouchAudio() const override { return true; }
    bool DisableTouchMessage() const override { return true; }
    // The prefix and attachFlag's id without "Attach".
    std::string GetCustomName() const override;
    void Touch() override;
    // All children hidden, then the attached item's respond object shown.
    void Sync() override;

    bool IsMultipleAttachable() const { return usableItems.groups.size() > 1; }
    // The first direct child whose RemoveGimmick gives back itemID; null when none.
    RemoveGimmick* GetRespondObject(const std::string& itemID) const;
    void SetPostAttachAction(Ember::Action f) { PostAttach = std::move(f); }
    void SetPreAttachAction(Ember::Action f) { PreAttach = std::move(f); }

    // Content fields.
    FlagID attachFlag = FlagID::CreateBool("Attach");
    ItemUseListGroup usableItems{"Usable Items"};
    FlagID multipleAttachFlag = FlagID::CreateString("ItemIn");
    Ember::AudioID attachAudio;
    Ember::Action PostAttach;
    Ember::Action PreAttach;
    std::shared_ptr<const Ember::ScriptableTextData> attachMessage;
    std::shared_ptr<const Ember::ScriptableTextData> notMatchMessage;

protected:
    void DoInit() override;

private:
    // Whether content lets the place hold selectedID: it must fit and have a respond object.
    bool CanHold(const std::string& selectedID) const;
    void Attach(const std::string& itemID);
    static void ShowRespond(RemoveGimmick* respond, bool shown);
    void ReportMissingRespond(const std::string& itemID) const;

    mutable std::set<std::string> reportedMissing_;
};

}  // namespace EG
