/*
 * Turns a pager value into a visible page: at most one child of pagerRoot is left active, and the
 * end buttons are shown or hidden as Pager asks.
 */
#include "app/pager/DefaultPagerUI.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Ember {

void DefaultPagerUI::ShowPage(int pageNum) {
    if (pagerRoot) {
        // The pages go off before the lookup, so a value without a page leaves none showing
        // instead of the previous one.
        for (Platform::SceneObject* page : pagerRoot->Children()) page->SetActive(false);
        currentPage = pagerRoot->Child(pageNum);  // null outside the pages
        if (currentPage) {
            currentPage->SetActive(true);
        } else if (!loggedMissingPage_) {
            loggedMissingPage_ = true;
            Platform::Log::Error("Ember : Pager [ " + GetObject()->Name() + " ] > no page " + std::to_string(pageNum) +
                                 " among the " + std::to_string(pagerRoot->ChildCount()) + " pages of " +
                                 pagerRoot->Name());
        }
    }
    // The text follows the value even when no page matches it.
    if (pagerNumText) pagerNumText->text = std::to_string(pageNum);
}

void DefaultPagerUI::SetButtonShown(const TouchActionGroup& button, bool shown) const {
    if (!disableOnEnd) return;
    if (Platform::SceneObject* object = button.GetSceneObject()) object->SetActive(shown);
}

}  // namespace Ember
