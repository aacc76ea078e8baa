/*
 * Runs the effects that follow a gimmick's own action. DoGimmick binds the references to the
 * gimmick's mains, then goes through the switches in a fixed order, with the steps that run other
 * gimmicks in the middle.
 */
#include "core/gimmicks/GimmickPost.h"

#include "app/text/ScriptableTextData.h"
#include "core/gimmicks/BaseGimmick.h"
#include "core/gimmicks/BaseMovieGimmick.h"
#include "core/gimmicks/FlagInputGimmick.h"
#include "core/gimmicks/SwapGimmick.h"
#include "core/gimmicks/UnlockerGimmick.h"
#include "core/main/Sync.h"
#include "platform/scene/SceneObject.h"

namespace EG {

BaseGimmick* GimmickPost::GetGimmick() const { return GetObject() ? GetObject()->GetComponent<BaseGimmick>() : nullptr; }

void GimmickPost::DoGimmick() {
    BaseGimmick* gimmick = GetGimmick();
    // Without an initialized gimmick the binding is skipped, but the effects below still run.
    if (gimmick && gimmick->IsInitialized()) Bind(gimmick);
    if (writeFlag) flagLists.WriteAll();
    if (moveView) viewID.Move(playStepAudio, nullptr, nullptr);
    RunGimmickSteps();
    if (discardItem) discardItems.DiscardAll();
    if (showDetail) showDetailItem.OpenDetail(false);
    if (callback) callbackEvent.Invoke();
    // Comes after the flag writes, swaps and discards, so a sync pass that reads them finds the
    // new state.
    if (sync)
        for (Platform::SceneObject* object : syncObjects) Sync::EGSync(object);
    if (updateMessage) UpdateMessage(gimmick);
}

void GimmickPost::Bind(BaseGimmick* gimmick) {
    flagLists.SetMain(gimmick->fMain());
    messageFlag.SetMain(gimmick->fMain());
    viewID.SetMain(gimmick->vMain());
    showDetailItem.SetMain(gimmick->iMain());
    discardItems.SetMain(gimmick->iMain());
}

// The steps that run other gimmicks: listed gimmicks, flag input, movie, swap, unlockers.
void GimmickPost::RunGimmickSteps() {
    if (doGimmick)
        for (BaseGimmick* entry : postGimmicks) BaseGimmick::Trigger(entry);
    if (flagInput && flagInputGimmick) {
        FlagInputGimmick* input = flagInputGimmick;
        // Input is passed as the action for Trigger to run instead of being called directly; movie
        // and swap work the same way.
        BaseGimmick::Trigger(input, [input] { input->Input(); });
    }
    if (playMovie && movie) {
        BaseMovieGimmick* played = movie;
        bool moviePause = pause, movieHide = hideViewUI;
        BaseGimmick::Trigger(played, [played, moviePause, movieHide] { played->StartPlayMovie(moviePause, movieHide, {}); });
    }
    if (swap && swapGimmick) {
        SwapGimmick* swapped = swapGimmick;
        BaseGimmick::Trigger(swapped, [swapped] { swapped->Swap(true); });
    }
    if (unlock)
        for (UnlockerGimmick* unlocker : unlockers)
            if (unlocker && unlocker->KeysAreCorrect()) unlocker->Unlock();
}

void GimmickPost::UpdateMessage(BaseGimmick* gimmick) {
    // With a flag set up, the first run reads false, writes true and shows the message; the second
    // reads true and returns.
    if (messageFlag.DefinedID()) {
        if (messageFlag.Read()) return;
        messageFlag.Write(true);
    }
    if (gimmick) gimmick->ShowMessage(message);
}

}  // namespace EG
