/*
 * Ties a Swapper to flags, the lock and post effects. DoInit gives the swapper four hooks and an
 * enabled check; Swap and its sibling methods just forward to it, and the hooks do the gimmick's
 * share of the work. A finished swap reaches the other side through Partner and writes opposite
 * values into the two priority flags. Sync picks the side to show, except while onSwap or
 * ignoreSync holds it back.
 */
#include "core/gimmicks/SwapGimmick.h"

#include "app/pager/Swapper.h"
#include "core/main/Sync.h"
#include "core/views/ViewMain.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace EG {

Ember::Swapper* SwapGimmick::GetSwapper() const {
    Ember::Swapper* swapper = GetObject() ? GetObject()->GetComponent<Ember::Swapper>() : nullptr;
    if (!swapper && !reportedNoSwapper_) {
        reportedNoSwapper_ = true;
        Platform::Log::Error("EG  : SwapGimmick [ " + (GetObject() ? GetObject()->Path() : std::string{}) +
                             " ] > 同じオブジェクトに Swapper がないよ");
    }
    return swapper;
}

SwapGimmick* SwapGimmick::Partner() const {
    Ember::Swapper* swapper = GetSwapper();
    Ember::Swapper* pare = swapper ? swapper->GetPare() : nullptr;
    // A Swapper knows only its counterpart Swapper, so the other gimmick is found through that
    // one's object.
    SwapGimmick* partner = pare && pare->GetObject() ? pare->GetObject()->GetComponent<SwapGimmick>() : nullptr;
    if (!partner && !reportedNoPartner_) {
        reportedNoPartner_ = true;
        Platform::Log::Error("EG  : SwapGimmick [ " + GetObject()->Path() + " ] > 相手側に SwapGimmick がないよ");
    }
    return partner;
}

void SwapGimmick::DoInit() {
    priorityFlag.SetMain(fMain());
    for (ViewID& view : priorityPreViews) view.SetMain(vMain());
    Ember::Swapper* swapper = GetSwapper();
    if (!swapper) return;
    swapper->SetPreSwapOnAction([this] { OnPreSwapOn(); });
    swapper->SetPostSwapOnAction([this] { OnPostSwapOn(); });
    swapper->SetPreSwapOffAction([this] { OnPreSwapOff(); });
    swapper->SetPostSwapOffAction([this] { OnPostSwapOff(); });
    swapper->SetEnabledFunc([this] { return IsEnabled(); });
}

void SwapGimmick::Swap(bool playSound) {
    if (Ember::Swapper* swapper = GetSwapper()) swapper->Swap(playSound, false);
}

void SwapGimmick::SwapIfActive(bool playSound) {
    if (Ember::Swapper* swapper = GetSwapper()) swapper->SwapIfActive(playSound);
}

void SwapGimmick::ResetDefault() {
    if (Ember::Swapper* swapper = GetSwapper()) swapper->ResetDefault();
}

void SwapGimmick::DefaultShow() {
    if (Ember::Swapper* swapper = GetSwapper()) swapper->DefaultShow();
}

void SwapGimmick::DefaultHide() {
    if (Ember::Swapper* swapper = GetSwapper()) swapper->DefaultHide();
}

bool SwapGimmick::IsEnabled() const { return !IsLocked(); }

void SwapGimmick::OnPreSwapOn() {
    // Set before the sync pass below: should the pass reach this gimmick's own Sync, it returns
    // early instead of resetting the swapper in the middle of the swap.
    onSwap = true;
    EG::Sync::EGSync(GetObject());
    Ember::Run(PreSwapOn);
}

void SwapGimmick::OnPostSwapOn() {
    SwapGimmick* partner = Partner();
    if (autoUpdatePriorityFlag) priorityFlag.Write(true);
    // Each side's own autoUpdatePriorityFlag decides whether its flag is written, so one side can
    // follow the swaps while the other keeps its value.
    if (partner && partner->autoUpdatePriorityFlag) partner->priorityFlag.Write(false);
    // Cleared after the flags are written and before the effects and callbacks, so a sync that
    // they cause acts on this side again and reads the new values.
    onSwap = false;
    RunPost();
    Ember::Run(PostSwapOn);
    PostSwapOnEvent.Invoke();
}

void SwapGimmick::OnPreSwapOff() { Ember::Run(PreSwapOff); }

void SwapGimmick::OnPostSwapOff() {
    SwapGimmick* partner = Partner();
    // The mirror of OnPostSwapOn: this side's flag becomes false and the partner's true.
    if (autoUpdatePriorityFlag) priorityFlag.Write(false);
    if (partner && partner->autoUpdatePriorityFlag) partner->priorityFlag.Write(true);
    Ember::Run(PostSwapOff);
    PostSwapOffEvent.Invoke();
    RunPost();
    ShowMessage(swapMessage);
}

void SwapGimmick::Sync() {
    if (onSwap || ignoreSync) return;
    Ember::Swapper* swapper = GetSwapper();
    if (!swapper) return;
    if (!HasPrioritySettings()) {
        swapper->ResetDefault();
        return;
    }
    // Priority settings may consist of views alone, so the flag is read only when it has an id and
    // otherwise counts as false. Either the flag or a matching view is enough.
    bool flag = priorityFlag.DefinedID() && priorityFlag.Read();
    swapper->ResetDefault(flag || CameFromPriorityView());
}

bool SwapGimmick::CameFromPriorityView() const {
    bool came = false;
    for (const ViewID& view : priorityPreViews) {
        ViewMain* views = view.GetMain();
        // item2 is the view the player came from, unlike item1, the current one. A view without a
        // main never matches.
        if (views && view.GetID() == views->GetViewIDs().item2) came = true;
    }
    return came;
}

}  // namespace EG
