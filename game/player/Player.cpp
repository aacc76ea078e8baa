/*
 * Runs the character from one string flag, playerEquipmentFlagID, which holds the worn item's id
 * or is empty. Init connects the flags and the touch button and has to come first. TouchPlayer
 * then picks one of TakeOff, OpenHints, PutOn or Refuse. PutOn and TakeOff write the flag and call
 * SwitchEquipment, which derives the visible look from it; Refuse leaves the flag alone and calls
 * SwitchEquipment after a delay.
 */
#include "game/player/Player.h"

#include "app/text/ScriptableTextData.h"
#include "app/touch/BoundAction.h"
#include "app/touch/ETButton.h"
#include "core/flags/FlagMain.h"
#include "core/hints/HintMain.h"
#include "core/items/ItemMain.h"
#include "core/main/EscGameMain.h"
#include "core/messages/MessageMain.h"
#include "game/player/PlayerAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

int Player::WearableIndex(const std::string& itemID) {
    for (size_t i = 0; i < kWearables.size(); ++i)
        if (itemID == kWearables[i]) return static_cast<int>(i);
    return -1;
}

// These three return null until Init has supplied egMain, so callers test the result.
EG::ItemMain* Player::iMain() const { return egMain ? egMain->GetItemMain() : nullptr; }
EG::HintMain* Player::hMain() const { return egMain ? egMain->GetHintMain() : nullptr; }
EG::MessageMain* Player::mMain() const { return egMain ? egMain->GetMessageMain() : nullptr; }

void Player::Init(EG::EscGameMain* main) {
    egMain = main;
    EG::FlagMain* flags = egMain ? egMain->GetFlagMain() : nullptr;
    // Both flags are connected before the SwitchEquipment call below reads the worn item.
    playerEquipmentFlagID.SetMain(flags);
    attachPencilInSketchBookFlag.SetMain(flags);
    for (Ember::AudioID& sound : equipmentAudioIDs) sound.SetAudio(audio);
    if (auto* button = GetComponent<Ember::ETButton>()) {
        button->SetTouchAction(Ember::BoundAction::Of(this, &Player::TouchPlayer));
    } else {
        Platform::Log::Error("Player [ " + GetObject()->Name() + " ] > ETButton がないよ (さわれないよ)");
    }
    SwitchEquipment();
}

void Player::SwitchEquipment() {
    HideLooks();
    const int worn = WearableIndex(playerEquipmentFlagID.ReadString());
    // WearableIndex gives -1 for an empty flag or an unknown id, which becomes look 0, the plain
    // one; "BannyHat" has index 2 and shows look 3.
    ShowLook(static_cast<size_t>(worn + 1));
}

void Player::TouchPlayer() {
    if (!egMain) {
        LogOnce(loggedNoGame_, "Init されていないよ");
        return;
    }
    const std::string worn = playerEquipmentFlagID.ReadString();
    // Tested before the selection: while something is worn, a touch goes to TakeOff whatever item
    // is selected.
    if (!worn.empty()) {
        TakeOff(worn);
        return;
    }
    const std::string selected = iMain() ? iMain()->GetSelectItemId() : std::string{};
    if (selected.empty()) {
        OpenHints();
        return;
    }
    // An empty candidate means refusal, either because the item is not wearable or because this is
    // the first character and the item is the drink.
    std::string candidate = WearableIndex(selected) >= 0 ? selected : std::string{};
    if (playerEquipmentFlagID.GetID() == kFirstPlayerFlag && candidate == "EnergyDrink") candidate.clear();
    candidate.empty() ? Refuse() : PutOn(candidate);
}

// itemID must be one of kWearables, as TouchPlayer ensures, because the index is used on
// equipmentMessages with only its upper end checked. The flag is written before SwitchEquipment,
// which reads it.
void Player::PutOn(const std::string& itemID) {
    const int index = WearableIndex(itemID);
    if (EG::ItemMain* items = iMain()) items->Discard(itemID, 1);
    playerEquipmentFlagID.Write(itemID);
    SwitchEquipment();
    PlayEquipmentSound(index);
    if (EG::MessageMain* messages = mMain(); messages && index < static_cast<int>(equipmentMessages.size()))
        messages->UpdateMessage(equipmentMessages[index]);
}

void Player::Refuse() {
    if (EG::ItemMain* items = iMain()) items->Deselect();
    HideLooks();
    if (playerAnimation) playerAnimation->PlayRefuse();
    // The empty test is needed because size() - 1 would wrap round to a huge index.
    if (!playerEquipments.empty()) ShowLook(playerEquipments.size() - 1);
    // Without this, the timer of an earlier refusal would cut the new one short.
    if (refuseSeq) refuseSeq->Kill();
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    refuseSeq = engine->Tweens().NewSequence();
    // The callback reads the flag when it fires, so an item put on during the wait is shown
    // correctly.
    refuseSeq->AppendInterval(kRefuseTime).AppendCallback([this] { SwitchEquipment(); });
    refuseSeq->SetLink(*GetObject());
}

void Player::TakeOff(const std::string& worn) {
    // The flag keeps the drink, so later touches end here as well and no longer reach the hints.
    if (worn == "EnergyDrink") return;
    // With the flag set, the coat still comes off and the equipment flag is cleared, but the item
    // does not return to the inventory.
    const bool coatStays = worn == "RainCoat" && attachPencilInSketchBookFlag.Read();
    if (!coatStays) {
        if (EG::ItemMain* items = iMain()) items->ObtainAgain(worn, 1);
    }
    const int index = WearableIndex(worn);
    if (index >= 0) PlayEquipmentSound(index);
    playerEquipmentFlagID.Write("");
    SwitchEquipment();
}

void Player::OpenHints() {
    if (EG::HintMain* hints = hMain()) {
        hints->OpenWindow();
        return;
    }
    LogOnce(loggedNoHints_, "HintMain がないよ (ヒントは開けないよ)");
}

void Player::PlayEquipmentSound(int index) const {
    if (index < 0) return;
    if (index >= static_cast<int>(equipmentAudioIDs.size())) {
        if (!loggedMissingSound_)
            Platform::Log::Warning("Player [ " + GetObject()->Name() + " ] > " + kWearables[index] + " の音がないよ");
        loggedMissingSound_ = true;
        return;
    }
    equipmentAudioIDs[index].Play();
}

void Player::HideLooks() {
    // Null entries are skipped but keep their place, so the other looks still match their indexes.
    for (Platform::SceneObject* look : playerEquipments)
        if (look) look->SetActive(false);
}

// Only switches a look on; callers run HideLooks first so that no second look stays visible. An
// index past the end falls back to look 0.
void Player::ShowLook(size_t index) {
    if (playerEquipments.empty()) {
        LogOnce(loggedNoLooks_, "playerEquipments が空だよ");
        return;
    }
    if (index >= playerEquipments.size()) {
        LogOnce(loggedMissingLook_, "見た目 " + std::to_string(index) + " がないよ (ふつうの見た目にするよ)");
        index = 0;
    }
    if (playerEquipments[index]) playerEquipments[index]->SetActive(true);
}

// Each kind of note has its own flag, so one does not silence another.
void Player::LogOnce(bool& logged, const std::string& note) const {
    if (logged) return;
    logged = true;
    Platform::Log::Error("Player [ " + GetObject()->Name() + " ] > " + note);
}

}  // namespace Quince
