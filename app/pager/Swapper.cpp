/*
 * Shows one object of a pair and hides the other, using the objects' own active flags as the
 * record of which side is shown. A touch on the trigger ends in SwapFrom, which either swaps from
 * this side or hands the call to the partner. Resets take a shorter path through DefaultShow and
 * DefaultHide, without hooks or sound.
 */
#include "app/pager/Swapper.h"

#include "app/pager/BaseSwapperUI.h"
#include "app/touch/BaseTouch.h"
#include "app/touch/ETButton.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

BaseSwapperUI* Swapper::GetSwapperUI() const { return GetComponent<BaseSwapperUI>(); }

bool Swapper::HasPare() const {
    if (pare && pare != this && pare->GetObject()) return true;
    if (!loggedNoPare_)
        Platform::Log::Error("Ember : Swapper [ " + GetObject()->Name() + " ] > pare is not set to another Swapper");
    loggedNoPare_ = true;
    return false;
}

void Swapper::DoInit() {
    swapAudio.SetAudio(GetAudio());
    if (triggerIsSelf) trigger = GetObject();
    if (trigger) {
        // The trigger's own control when it has one, else a new button.
        BaseTouch* button = trigger->GetComponent<BaseTouch>();
        if (!button) button = trigger->AddComponent<ETButton>();
        touch = TouchActionGroup(touchAction, button);
        touch.SetTriggerAction(BoundAction(this, "Swap", [this] { Swap(); }));
    }
    // Only the side that is not off starts the reset, which sets both objects; with one off side
    // per pair, this happens once.
    if (!isOff) ResetDefault(false);
}

// Both sides reach the same result. With false, the off side calls DefaultShow on itself, while
// the other side calls DefaultHide on itself, which also shows the off side.
void Swapper::ResetDefault(bool changeDefault) {
    if (!HasPare()) return;
    if (isOff) {
        pare->defaultShow = changeDefault;
        defaultShow = !changeDefault;
        changeDefault ? DefaultHide() : DefaultShow();
    } else {
        defaultShow = changeDefault;
        pare->defaultShow = !changeDefault;
        defaultShow ? DefaultShow() : DefaultHide();
    }
}

void Swapper::SetShown(bool ownShown) const {
    GetObject()->SetActive(ownShown);
    pare->GetObject()->SetActive(!ownShown);
}

void Swapper::DefaultShow() {
    if (!HasPare()) return;
    BaseSwapperUI* ui = GetSwapperUI();
    if (!ui) ui = pare->GetSwapperUI();
    if (ui) isOff ? ui->DefaultHide(GetObject()) : ui->DefaultShow(GetObject());
    // Set after the presentation was told, so the active flags have the final word on which side
    // is shown.
    SetShown(true);
}

void Swapper::DefaultHide() {
    if (!HasPare()) return;
    BaseSwapperUI* ui = GetSwapperUI();
    if (!ui) ui = pare->GetSwapperUI();
    if (ui) isOff ? ui->DefaultShow(GetObject()) : ui->DefaultHide(GetObject());
    SetShown(false);
}

void Swapper::Swap(bool playSound, bool ifActive) { SwapFrom(playSound, ifActive, false); }

void Swapper::SwapFrom(bool playSound, bool ifActive, bool forwarded) {
    // A forwarded call is checked again on the partner, so a swap requested on the hidden side
    // needs both EnabledFuncs to agree.
    if (!IsEnabled() || !HasPare()) return;
    if (!GetObject()->ActiveSelf()) {
        if (ifActive) return;
        if (forwarded) {
            // Neither side is shown: the pair is broken, and swapping cannot mend it.
            if (!loggedNeitherShown_)
                Platform::Log::Error("Ember : Swapper [ " + GetObject()->Name() + " ] > neither side of the pair is shown");
            loggedNeitherShown_ = true;
            return;
        }
        // The forwarded mark stops two hidden sides from passing the call back and forth without
        // end.
        pare->SwapFrom(true, false, true);
        return;
    }
    Run(PreSwapOff);
    Run(pare->PreSwapOn);
    SetShown(false);
    // Only direct children are looked at. When both halves of a nested pair are children here, the
    // second reset repeats the first with the same result.
    for (Platform::SceneObject* child : GetObject()->Children())
        if (Swapper* nested = child->GetComponent<Swapper>()) nested->ResetDefault(false);
    // No completion action is passed, so the post hooks below run without waiting for an animation
    // to end. The sound is that of the side that appears.
    if (BaseSwapperUI* ui = GetSwapperUI()) ui->Hide(GetObject(), nullptr);
    if (BaseSwapperUI* ui = pare->GetSwapperUI()) ui->Show(pare->GetObject(), nullptr);
    Run(PostSwapOff);
    Run(pare->PostSwapOn);
    if (playSound) pare->swapAudio.Play();
}

}  // namespace Ember
