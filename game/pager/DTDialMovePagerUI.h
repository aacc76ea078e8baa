#pragma once
// A pager shown as a counter wheel seen from the front: the direct children of
// pagerRoot are the pages, the page index being the value, and at every step the old
// page slides down out of view while the new one slides in from above. Sits on the
// Pager's object; the pager calls it. Used by the code-lock dials of the rooms.
#include <memory>

#include "app/pager/BasePagerUI.h"
#include "platform/tween/Ease.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DTDialMovePagerUI : public Ember::BasePagerUI {
public:
    static void Describe(Platform::TypeBuilder<DTDialMovePagerUI>& type);
    ~DTDialMovePagerUI() override;

    // Shows the page of pageNum alone, without animation (a running step is completed
    // first, so no page is left part way).
    void ShowDefaultPage(int pageNum) override;
    // Both directions slide the same way; diff plays no part.
    void PageBack(int pageNum, int) override { Roll(pageNum); }
    void PageNext(int pageNum, int) override { Roll(pageNum); }
    // With disableOnEnd, the buttons at the ends are hidden.
    void DisablePageBackUI() override { SetButtonShown(backBtn, false); }
    void DisablePageNextUI() override { SetButtonShown(nextBtn, false); }
    void EnablePageBackUI() override { SetButtonShown(backBtn, true); }
    void EnablePageNextUI() override { SetButtonShown(nextBtn, true); }

    Platform::SceneObject* pagerRoot = nullptr;
    Platform::SceneObject* currentPage = nullptr;  // null while the value has no page
    bool disableOnEnd = true;
    int dialSize = 100;    // how far a page travels, in local units along y
    float duration = 1;    // seconds of one step
    Platform::Ease easing = Platform::Ease::Linear;

private:
    // Completes the running step at once, then slides the shown pages down and the page
    // of pageNum in from above. When the step ends, only that page stays shown.
    void Roll(int pageNum);
    // The page of pageNum, or null (logged once) when there is none.
    Platform::SceneObject* PageOf(int pageNum);
    void SetButtonShown(const Ember::TouchActionGroup& button, bool shown) const;

    std::shared_ptr<Platform::Sequence> dialSeq;
    bool loggedMissingPage_ = false;
};

}  // namespace Quince
