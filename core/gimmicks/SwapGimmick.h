#pragma once
// One side of a two-state object (SW__<name>: a door shut and open, a drawer in and
// out), on the object of a Swapper; both sides carry one. It ties the swaps to the
// lock and post effects of its object, and Sync chooses the shown side: the off side,
// or with priority settings the other side when the priority flag is set or the
// player came from a priority view.
#include <memory>
#include <vector>

#include "app/Action.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseGimmick.h"
#include "core/views/ViewID.h"
#include "platform/content/Event.h"

namespace Ember {
class Swapper;
}

namespace EG {

class SwapGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<SwapGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::SW__; }
    void DoGimmick() override { Swap(true); }
    void Sync() override;

    void Swap() { Swap(true); }
    void Swap(bool playSound);
    void SwapIfActive(bool playSound);
    void ResetDefault();
    void DefaultShow();
    void DefaultHide();
    // True without a lock, else when the lock lets this swap pass.
    bool IsEnabled() const;
    bool HasPrioritySettings() const { return priorityFlag.DefinedID() || !priorityPreViews.empty(); }
    Ember::Swapper* GetSwapper() const;

    void SetIgnoreSync(bool value) { ignoreSync = value; }
    void SetPreSwapOnAction(Ember::Action f) { PreSwapOn = std::move(f); }
    void SetPreSwapOffAction(Ember::Action f) { PreSwapOff = std::move(f); }
    void SetPostSwapOnAction(Ember::Action f) { PostSwapOn = std::move(f); }
    void SetPostSwapOffAction(Ember::Action f) { PostSwapOff = std::move(f); }

    // Content fields.
    bool ignoreSync = false;
    std::vector<ViewID> priorityPreViews;
    FlagID priorityFlag = FlagID::CreateBoolNullable();
    bool autoUpdatePriorityFlag = false;
    Platform::Event PostSwapOnEvent;
    Platform::Event PostSwapOffEvent;
    std::shared_ptr<const Ember::ScriptableTextData> swapMessage;
    Ember::Action PreSwapOn, PreSwapOff, PostSwapOn, PostSwapOff;

protected:
    void DoInit() override;

private:
    void OnPreSwapOn();
    void OnPostSwapOn();
    void OnPreSwapOff();
    void OnPostSwapOff();
    // The SwapGimmick of the other side; null (logged once) when content left it out.
    SwapGimmick* Partner() const;
    bool CameFromPriorityView() const;

    bool onSwap = false;
    mutable bool reportedNoSwapper_ = false;
    mutable bool reportedNoPartner_ = false;
};

}  // namespace EG
