#pragma once
// The plain pager presentation: the children of pagerRoot are the pages (the page
// index being the value), and an optional text shows the value.
#include "app/pager/BasePagerUI.h"

namespace Platform {
class SceneObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

// At the ends the back or next button is hidden (disableOnEnd). A value without a page
// shows no page (logged once).
class DefaultPagerUI : public BasePagerUI {
public:
    static void Describe(Platform::TypeBuilder<DefaultPagerUI>& type);

    void ShowDefaultPage(int pageNum) override { ShowPage(pageNum); }
    void PageBack(int pageNum, int) override { ShowPage(pageNum); }
    void PageNext(int pageNum, int) override { ShowPage(pageNum); }
    void DisablePageBackUI() override { SetButtonShown(backBtn, false); }
    void DisablePageNextUI() override { SetButtonShown(nextBtn, false); }
    void EnablePageBackUI() override { SetButtonShown(backBtn, true); }
    void EnablePageNextUI() override { SetButtonShown(nextBtn, true); }

    Platform::SceneObject* pagerRoot = nullptr;
    Platform::Text* pagerNumText = nullptr;
    Platform::SceneObject* currentPage = nullptr;  // null while the value has no page
    bool disableOnEnd = true;

private:
    void ShowPage(int pageNum);
    void SetButtonShown(const TouchActionGroup& button, bool shown) const;
    bool loggedMissingPage_ = false;
};

}  // namespace Ember
