#pragma once
// The hole between the two rooms: an item put into its place records who passed it,
// taking it out in the other room shows the "received" line, and the hammer used on
// it in room 1 breaks it wider once. Hooks into the hole's attach place at DoInit.
// What the place refuses gets its own line here (nothing selected, too big for the
// hole as it is, no need to pass it), so the place itself is given no refusal line.
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"

namespace EG {
class AttachItemGimmick;
}

namespace Quince {

class InfoMessage;

class ConnectionHoleGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<ConnectionHoleGimmick>& type);

    static constexpr const char* kBreakHoleFlag = "BreakHole";
    static constexpr const char* kHammerItem = "Hammer";

    // An item was put in: this room's player passed it.
    void PassItem();
    // An item was taken out: the "received" line when the other player passed it.
    void UpdateMessage();
    // Before the place checks the selected item: the hammer breaks the hole, once;
    // otherwise an item the place does not take is answered with its refusal line.
    void PreAttach();
    void Sync() override {}

    // Content fields.
    EG::AttachItemGimmick* attachItemGimmick = nullptr;
    std::shared_ptr<const Ember::ScriptableTextData> receiveMessage;
    EG::FlagID passByFlag = EG::FlagID::CreateString();
    std::string passPlayer;  // this room's player as written to passByFlag ("Player1")
    Ember::AudioID breakAudioID;
    std::shared_ptr<const Ember::ScriptableTextData> breakMessage;
    InfoMessage* infoMessage = nullptr;
    std::vector<std::string> tooBigItems;  // items this place refuses as too big
    std::shared_ptr<const Ember::ScriptableTextData> tooBigMessage;
    std::shared_ptr<const Ember::ScriptableTextData> refuseMessage;  // any other item
    std::shared_ptr<const Ember::ScriptableTextData> emptyMessage;   // nothing selected

protected:
    void DoInit() override;

private:
    bool PlaceTakes(const std::string& itemID) const;
    void Refuse(const std::string& itemID) const;

    EG::FlagID breakHoleFlag{kBreakHoleFlag, EG::FlagIDType::BR};
};

}  // namespace Quince
