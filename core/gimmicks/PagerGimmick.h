#pragma once
// A dial (PG__<name>), on the object of a Pager: every turn writes the dial's value
// in decimal into the pager flag, syncs the dial's children and runs the post
// effects; Sync turns the dial to the stored value. A lock on the object keeps the
// dial from turning.
#include <memory>

#include "core/flags/FlagID.h"
#include "core/gimmicks/BaseGimmick.h"

namespace Ember {
class Pager;
}

namespace EG {

class PagerGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<PagerGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::PG__; }
    // The prefix and pagerFlag's id without "Pager" (the own name when empty).
    std::string GetCustomName() const override;
    // One step forward.
    void DoGimmick() override;
    void Sync() override;

    int GetCurrentNum() const;
    // True without a lock, else when the lock lets this turn pass.
    bool IsEnabled() const;
    // A sync pass over every direct child.
    void SyncChilds() const;
    Ember::Pager* GetPager() const;

    // Content fields.
    FlagID pagerFlag = FlagID::CreateStringNullable("Pager");
    bool resetOnSync = false;
    std::shared_ptr<const Ember::ScriptableTextData> pagerBackMessage;
    std::shared_ptr<const Ember::ScriptableTextData> pagerNextMessage;

protected:
    void DoInit() override;

private:
    void PostNext();
    void PostBack();
    void UpdateFlag();
    void ReportNoPager() const;

    mutable bool reportedNoPager_ = false;
    mutable bool reportedBadValue_ = false;
};

}  // namespace EG
