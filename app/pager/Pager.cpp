/*
 * Steps a number through a range and passes each new value to an optional presentation on the same
 * object. A step runs the pre hook, changes the value, runs the post hook, plays the sound and
 * tells the presentation last, so a post hook reads the new value before the page turns.
 */
#include "app/pager/Pager.h"

#include "app/pager/BasePagerUI.h"
#include "platform/scene/SceneObject.h"

namespace Ember {

BasePagerUI* Pager::GetPagerUI() const { return GetComponent<BasePagerUI>(); }

Pager* BasePagerUI::pager() const { return GetComponent<Pager>(); }

void Pager::DoInit() {
    dialBackAudio.SetAudio(GetAudio());
    dialNextAudio.SetAudio(GetAudio());
    if (BasePagerUI* ui = GetPagerUI())
        ui->SetPageAction(BoundAction::Of(this, &Pager::PageBackOne), BoundAction::Of(this, &Pager::PageNextOne));
    currentNum = initNum;
    ResetDial(initNum);
}

// Runs no hooks and plays no sound. Each branch sets both buttons, since earlier steps may have
// left either one hidden.
void Pager::ResetDial(int resetNum) {
    currentNum = resetNum;
    BasePagerUI* ui = GetPagerUI();
    if (!ui) return;
    ui->ShowDefaultPage(currentNum);
    if (repeat) {
        ui->EnablePageBackUI();
        ui->EnablePageNextUI();
    } else if (currentNum == minNum) {
        ui->DisablePageBackUI();
        ui->EnablePageNextUI();
    } else if (currentNum == minNum + amount - 1) {
        ui->DisablePageNextUI();
        ui->EnablePageBackUI();
    } else {
        ui->EnablePageBackUI();
        ui->EnablePageNextUI();
    }
}

void Pager::PageNext(int diff) {
    if (!IsEnabled()) return;
    Run(PreNextAction);
    // With minNum 0, amount 10 and diff 1 this is 9: a step from there goes to 0 with repeat and
    // stays at 9 without.
    int last = minNum + amount - diff;
    if (currentNum == last) {
        currentNum = repeat ? minNum : last;
    } else {
        currentNum += diff;
    }
    Run(PostNextAction);
    dialNextAudio.Play();
    BasePagerUI* ui = GetPagerUI();
    if (!ui) return;
    if (!repeat) {
        if (currentNum == last) ui->DisablePageNextUI();
        if (currentNum == minNum + 1) ui->EnablePageBackUI();
    }
    ui->PageNext(currentNum, diff);
}

void Pager::PageBack(int diff) {
    if (!IsEnabled()) return;
    Run(PreBackAction);
    if (currentNum == minNum) {
        currentNum = repeat ? minNum + amount - diff : minNum;
    } else {
        currentNum -= diff;
    }
    Run(PostBackAction);
    dialBackAudio.Play();
    BasePagerUI* ui = GetPagerUI();
    if (!ui) return;
    if (!repeat) {
        if (currentNum == minNum) ui->DisablePageBackUI();
        // With the same numbers this is 8, the value reached by stepping back from 9, where the
        // next button had been hidden.
        if (currentNum == minNum + amount - diff - 1) ui->EnablePageNextUI();
    }
    ui->PageBack(currentNum, diff);
}

}  // namespace Ember
