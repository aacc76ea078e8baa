#pragma once
// The vending machine that takes coins: a coin used on its slot is discarded and
// counted, the display shows how many are in. Content unlocks the machine by a flag
// condition on the count.
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseExtraGimmick.h"
#include "core/items/ItemID.h"

namespace Platform {
class Sequence;
}
namespace EG {
class ButtonGimmick;
}

namespace Quince {

class VendingMachineGimmick : public EG::BaseExtraGimmick {
public:
    static void Describe(Platform::TypeBuilder<VendingMachineGimmick>& type);

    static constexpr float kInsertTime = 1.2f;  // seconds the room waits for the coin to drop

    // With the coin selected: one coin in, the count up, the sound, the line, and the
    // display 1.2 s later (the room's touches blocked meanwhile, the view controls not).
    void TouchCoinSlot();
    // The display's picture for the count: 0, 1, 2, then the last picture.
    void UpdateDisplay();
    void Sync() override { UpdateDisplay(); }
    // The count in the flag; text that is no number counts as 0.
    int InsertedCoins() const;

    // Content fields.
    EG::ButtonGimmick* coinSlotButtonGimmick = nullptr;
    EG::ItemID coinItemID = EG::ItemID::Create();
    EG::FlagID insertCoinFlagID = EG::FlagID::CreateString();
    Platform::SceneObject* display = nullptr;
    std::vector<std::string> displaySprs;  // 4 pictures
    Ember::AudioID coinAudio;
    std::shared_ptr<const Ember::ScriptableTextData> insertCoinMessage;

protected:
    void DoInit() override;

private:
    std::shared_ptr<Platform::Sequence> seq;
    mutable bool reportedCount_ = false;
    bool reportedDisplay_ = false;
};

}  // namespace Quince
