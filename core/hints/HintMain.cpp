/*
 * Connects the hint window, the hint screen and rewarded ads. Init must run first: it hooks Sync
 * to the window's opening, so each opening rebuilds the list from the current flags and passes it
 * to the screen. ShowHint is a separate path that ends in the caller's action once an ad is
 * rewarded.
 */
#include "core/hints/HintMain.h"

#include "app/ads/AdNet.h"
#include "app/viewer/Modal.h"
#include "app/viewer/Viewer.h"
#include "core/hints/BaseHintDisplayUI.h"
#include "core/hints/HintUnit.h"
#include "core/main/EscGameMain.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace EG {

// The header declares this instantiation extern; its members are emitted here, where HintUnit is
// complete.
template class UnitStore<HintUnit>;

BaseHintDisplayUI* HintMain::Screen() const { return GetComponent<BaseHintDisplayUI>(); }

void HintMain::Init(EscGameMain* root) {
    egMain = root;
    if (hintWindow)
        hintWindow->SetPreOpenAction([this] { Sync(); });
    else
        Platform::Log::Error("HintMain > hintWindow が設定されていないよ");
    if (BaseHintDisplayUI* screen = Screen()) {
        screen->Init(root);
        screen->SetTriggerActions();
    }
}

void HintMain::Sync() {
    if (BaseHintDisplayUI* screen = Screen()) screen->ShowActiveHints(GetActiveHintList());
}

std::vector<HintUnit*> HintMain::GetActiveHintList() const {
    std::vector<HintUnit*> active;
    FlagMain* flags = egMain ? egMain->GetFlagMain() : nullptr;
    for (HintUnit* unit : GetUnits()) {
        // Binding comes before IsActive so that the conditions read this room's flags; without a
        // root the units are bound to null.
        unit->Bind(flags);
        if (unit->IsActive()) active.push_back(unit);
    }
    return active;
}

void HintMain::OpenWindow() {
    if (hintWindow) hintWindow->DisplayOn();
}

void HintMain::CloseWindow() {
    if (hintWindow) hintWindow->DisplayOff();
}

bool HintMain::CanShowRewardAd() const {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine || !engine->GetDevice().IsNetworkReachable()) return false;
    return Ember::AdNet::Get().RewardIsLoaded();
}

void HintMain::ShowHint(Ember::Action ShowHintAction) {
    if (!CanShowRewardAd()) {
        if (rewareAdNotLoadedModal) rewareAdNotLoadedModal->DisplayOn();
        return;
    }
    Ember::Modal* modal = showRewardAdConfirmModal;
    if (!modal) {
        Platform::Log::Error("HintMain > showRewardAdConfirmModal が設定されていないよ");
        return;
    }
    // The lambda copies the action because it runs after ShowHint has returned. Choice 1 is yes
    // and choice 2 is no.
    modal->SetChoiceAction(1, [modal, ShowHintAction] {
        modal->DisplayOff();
        Ember::AdNet::Get().ShowReward(ShowHintAction);
    });
    modal->SetChoiceAction(2, [modal] { modal->DisplayOff(); });
    modal->DisplayOn();
}

}  // namespace EG
