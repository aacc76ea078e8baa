/*
 * Connects a Pager on the same object to a flag, the lock and the post effects. DoInit hands the
 * pager its callbacks, and a turn comes back through PostNext or PostBack into UpdateFlag, which
 * stores the dial's number as text. Sync goes the other way and sets the dial from the stored
 * text.
 */
#include "core/gimmicks/PagerGimmick.h"

#include <charconv>

#include "app/pager/Pager.h"
#include "core/main/Sync.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace EG {

Ember::Pager* PagerGimmick::GetPager() const {
    Ember::Pager* pager = GetObject() ? GetObject()->GetComponent<Ember::Pager>() : nullptr;
    if (!pager) ReportNoPager();
    return pager;
}

void PagerGimmick::ReportNoPager() const {
    // The pager is looked up again on every use, so without this latch a missing one would be
    // logged at each sync.
    if (reportedNoPager_) return;
    reportedNoPager_ = true;
    Platform::Log::Error("EG  : PagerGimmick [ " + (GetObject() ? GetObject()->Path() : std::string{}) +
                         " ] > 同じオブジェクトに Pager がないよ");
}

void PagerGimmick::DoInit() {
    pagerFlag.SetMain(fMain());
    Ember::Pager* pager = GetPager();
    if (!pager) return;
    pager->SetPostNextAction([this] { PostNext(); });
    pager->SetPostBackAction([this] { PostBack(); });
    pager->SetEnabledFunc([this] { return IsEnabled(); });
}

std::string PagerGimmick::GetCustomName() const {
    if (pagerFlag.GetID().empty()) return BaseGimmick::GetCustomName();
    return GetPrefix() + IDWithout(pagerFlag.GetID(), "Pager");
}

void PagerGimmick::DoGimmick() {
    if (Ember::Pager* pager = GetPager()) pager->PageNext(1);
}

int PagerGimmick::GetCurrentNum() const {
    Ember::Pager* pager = GetPager();
    return pager ? pager->GetCurrentNum() : 0;
}

bool PagerGimmick::IsEnabled() const { return !IsLocked(); }

void PagerGimmick::PostNext() {
    UpdateFlag();
    ShowMessage(pagerNextMessage);
}

void PagerGimmick::PostBack() {
    UpdateFlag();
    ShowMessage(pagerBackMessage);
}

void PagerGimmick::UpdateFlag() {
    // The flag may have no id: the turn is then not stored, but the children and post effects
    // still run. Writing comes first so that children which read the flag while syncing see the
    // new number.
    if (pagerFlag.DefinedID()) pagerFlag.Write(std::to_string(GetCurrentNum()));
    SyncChilds();
    RunPost();
}

void PagerGimmick::SyncChilds() const {
    for (Platform::SceneObject* child : GetObject()->Children()) EG::Sync::EGSync(child);
}

// A stored value that is not a decimal integer is content or data gone wrong: the
// dial goes to its initial value instead (logged once).
void PagerGimmick::Sync() {
    Ember::Pager* pager = GetPager();
    if (!pager) return;
    // With no flag there is nothing to restore, so the dial keeps its position unless resetOnSync
    // is set.
    if (!pagerFlag.DefinedID()) {
        if (resetOnSync) pager->ResetDial();
        return;
    }
    std::string stored = pagerFlag.ReadString();
    int value = 0;
    const char* end = stored.data() + stored.size();
    auto [at, error] = std::from_chars(stored.data(), end, value);
    // The whole text must parse: "12a" yields 12 but leaves `at` before `end` and is refused, as
    // are " 3", "+3" and numbers too big for an int, while "-3" passes.
    if (stored.empty() || error != std::errc() || at != end) {
        if (!reportedBadValue_)
            Platform::Log::Error("EG  : PagerGimmick [ " + GetObject()->Path() + " ] > " + pagerFlag.GetID() +
                                 " が数字ではないよ: " + stored);
        reportedBadValue_ = true;
        pager->ResetDial();
        return;
    }
    pager->ResetDial(value);
}

}  // namespace EG
