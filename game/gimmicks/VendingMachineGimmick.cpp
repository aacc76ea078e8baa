/*
 * Takes coins one at a time and keeps the count as text in a flag. A touch on the slot discards a
 * coin and writes the new count at once, while the picture follows later from a delayed call.
 * UpdateDisplay reads the flag afresh, so Sync and the delayed call work from the same count.
 */
#include "game/gimmicks/VendingMachineGimmick.h"

#include <charconv>

#include "core/gimmicks/ButtonGimmick.h"
#include "core/items/ItemMain.h"
#include "core/main/GameToucher.h"
#include "game/gimmicks/DelayedCall.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Quince {

void VendingMachineGimmick::DoInit() {
    coinItemID.SetMain(iMain());
    insertCoinFlagID.SetMain(fMain());
    BindAudio(coinAudio);
    if (coinSlotButtonGimmick) coinSlotButtonGimmick->SetTouchAction([this] { TouchCoinSlot(); });
}

int VendingMachineGimmick::InsertedCoins() const {
    std::string text = insertCoinFlagID.ReadString();
    int count = 0;
    // The whole text has to parse: "2" gives 2, while "2a", an empty text or a number too large
    // for int is logged once and counts as 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size()) {
        if (!reportedCount_)
            Platform::Log::Error("Quince : VendingMachineGimmick [ " + GetObject()->Path() + " ] > " +
                                 insertCoinFlagID.GetID() + " の \"" + text + "\" が数字ではないよ");
        reportedCount_ = true;
        return 0;
    }
    return count;
}

void VendingMachineGimmick::TouchCoinSlot() {
    EG::ItemMain* items = coinItemID.GetMain();
    // The empty-ID test stops a slot with no coin item set from matching an empty selection.
    if (!items || items->GetSelectItemId() != coinItemID.GetID() || coinItemID.GetID().empty()) return;
    items->Discard(coinItemID.GetID(), 1);
    insertCoinFlagID.Write(std::to_string(InsertedCoins() + 1));
    PlayIfSet(coinAudio);
    EG::GameToucher* toucher = GetGameToucher();
    if (toucher) toucher->DisableTouch(false);
    ShowMessage(insertCoinMessage);
    if (seq) seq->Kill(true);
    seq = DelayedCall::After(*GetObject(), kInsertTime, [this, toucher] {
        UpdateDisplay();
        if (toucher) toucher->EnableTouch();
    });
}

void VendingMachineGimmick::UpdateDisplay() {
    Platform::Image* image = display ? display->GetComponent<Platform::Image>() : nullptr;
    if (!image || displaySprs.empty()) {
        if (!reportedDisplay_)
            Platform::Log::Error("Quince : VendingMachineGimmick [ " + GetObject()->Path() +
                                 " ] > display の Image か displaySprs がないよ");
        reportedDisplay_ = true;
        return;
    }
    int count = InsertedCoins();
    // A count outside 0 to 2 asks for index 3, then the list size caps it: count 5 gives 3 with
    // four pictures and 1 with two.
    size_t index = count >= 0 && count <= 2 ? static_cast<size_t>(count) : 3;
    image->picture = displaySprs[std::min(index, displaySprs.size() - 1)];
}

}  // namespace Quince
