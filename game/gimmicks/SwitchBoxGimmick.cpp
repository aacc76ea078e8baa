/*
 * Judges a finished entry held in a text flag: Match either writes the unlock flag or calls Reset,
 * which clears the flags at once and turns the switches back after a delay.
 */
#include "game/gimmicks/SwitchBoxGimmick.h"

#include "core/gimmicks/SwapGimmick.h"
#include "core/main/GameToucher.h"
#include "core/main/Sync.h"
#include "game/gimmicks/DelayedCall.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void SwitchBoxGimmick::DoInit() {
    inputFlag.SetMain(fMain());
    unlockRefrigeratorDoorFlag.SetMain(fMain());
    unlockFlag.SetMain(fMain());
    switchDefaultFlags.SetMain(fMain());
    BindAudio(unlockAudio);
    BindAudio(resetAudioID);
}

size_t SwitchBoxGimmick::LetterCount(const std::string& text) {
    size_t letters = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a three-byte character
    // counts as one letter.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++letters;
    return letters;
}

void SwitchBoxGimmick::Match() {
    std::string entry = inputFlag.ReadString();
    // A shorter entry is left alone, so the player can go on typing.
    if (LetterCount(entry) != kEntryLength) return;
    // The right word with the refrigerator door flag still false also falls through to Reset.
    if (entry == kCode && unlockRefrigeratorDoorFlag.Read()) {
        unlockFlag.Write(true);
        PlayIfSet(unlockAudio);
        if (unlockSyncObj) EG::Sync::EGSync(unlockSyncObj);
        ShowMessage(unlockMessage);
        return;
    }
    Reset();
}

void SwitchBoxGimmick::Reset() {
    inputFlag.Write(std::string{});
    switchDefaultFlags.WriteAll();
    EG::GameToucher* toucher = GetGameToucher();
    // The flags are already reset while the switches still look flipped, so touch stays off until
    // the delayed call has brought the two back together.
    if (toucher) toucher->DisableTouch(false);
    if (seq) seq->Kill(true);
    seq = DelayedCall::After(*GetObject(), kResetDelay, [this, toucher] {
        for (EG::SwapGimmick* swap : switcheOffs)
            if (swap) swap->ResetDefault();
        if (toucher) toucher->EnableTouch();
        PlayIfSet(resetAudioID);
    });
}

}  // namespace Quince
