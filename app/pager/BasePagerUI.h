#pragma once
// The presentation of a Pager, on the pager's own object: its back and next buttons
// and how pages and button states are shown.
#include "app/Action.h"
#include "app/touch/TouchActionGroup.h"
#include "platform/scene/Component.h"

namespace Ember {

class Pager;

// The pager calls it in a fixed order around every step and reset.
class BasePagerUI : public Platform::Component {
public:
    // Registers the two actions on backBtn and nextBtn (each only when set).
    virtual void SetPageAction(const BoundAction& PageBackAction, const BoundAction& PageNextAction) {
        if (PageBackAction) backBtn.SetTriggerAction(PageBackAction);
        if (PageNextAction) nextBtn.SetTriggerAction(PageNextAction);
    }
    virtual void ShowDefaultPage(int pageNum) = 0;
    virtual void PageBack(int pageNum, int diff) = 0;
    virtual void PageNext(int pageNum, int diff) = 0;
    virtual void DisablePageBackUI() = 0;
    virtual void DisablePageNextUI() = 0;
    virtual void EnablePageBackUI() = 0;
    virtual void EnablePageNextUI() = 0;

    // The Pager on the same object.
    Pager* pager() const;

    TouchActionGroup backBtn;
    TouchActionGroup nextBtn;
};

}  // namespace Ember
