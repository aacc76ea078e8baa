/*
 * Moves the pages of a counter wheel with one sequence per step. Roll and ShowDefaultPage complete
 * the previous sequence before they change currentPage, because its closing callback reads
 * currentPage to decide which page stays. Reversing that order would make the callback hide the
 * wrong page.
 */
#include "game/pager/DTDialMovePagerUI.h"

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"

namespace Quince {

using Platform::SceneObject;

SceneObject* DTDialMovePagerUI::PageOf(int pageNum) {
    SceneObject* page = pagerRoot ? pagerRoot->Child(pageNum) : nullptr;
    if (!page && pagerRoot && !loggedMissingPage_) {
        loggedMissingPage_ = true;
        Platform::Log::Error("DTDialMovePagerUI [ " + GetObject()->Name() + " ] > ページ " + std::to_string(pageNum) +
                             " がないよ (" + pagerRoot->Name() + " のページは " +
                             std::to_string(pagerRoot->ChildCount()) + " 枚)");
    }
    return page;
}

DTDialMovePagerUI::~DTDialMovePagerUI() {
    if (dialSeq) dialSeq->Kill();  // its last step reads this component
}

void DTDialMovePagerUI::ShowDefaultPage(int pageNum) {
    if (!pagerRoot) return;
    if (dialSeq) dialSeq->Complete();
    dialSeq = nullptr;
    for (SceneObject* page : pagerRoot->Children()) page->SetActive(false);
    currentPage = PageOf(pageNum);
    if (currentPage) currentPage->SetActive(true);
}

void DTDialMovePagerUI::Roll(int pageNum) {
    if (!pagerRoot) return;
    if (dialSeq) dialSeq->Complete();
    dialSeq = nullptr;
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return ShowDefaultPage(pageNum);
    Platform::TweenRunner& tweens = engine->Tweens();
    const Platform::Vec3 down{0, -static_cast<float>(dialSize), 0};

    auto seq = tweens.NewSequence();
    auto slideDown = [&](SceneObject& page) {
        auto move = tweens.Move(page, down, duration);
        move->SetRelative().SetEase(easing);
        seq->Join(move);
    };
    // Pages shown by their own switch: a step taken while the dial is hidden still
    // leaves a single page.
    for (SceneObject* page : pagerRoot->Children())
        if (page->ActiveSelf()) slideDown(*page);
    currentPage = PageOf(pageNum);
    if (currentPage) {
        currentPage->SetActive(true);
        // Raised first so that the relative move brings it back to where it was: with dialSize
        // 100, a page at y = 0 starts at 100 and ends at 0.
        currentPage->localPosition.y += static_cast<float>(dialSize);
        slideDown(*currentPage);
    }
    SceneObject* root = pagerRoot;
    std::weak_ptr<void> rootAlive = root->LifeToken();
    // Appended after the joined slides, so it runs when they have all ended. The token is needed
    // because the pages hang under root, which can be destroyed before this component.
    seq->AppendCallback([this, root, rootAlive] {
        if (rootAlive.expired()) return;
        for (SceneObject* page : root->Children()) {
            if (!page->ActiveSelf() || page == currentPage) continue;
            page->SetActive(false);
            // Pages that slid out must return to the origin. One left at y = -100 would start its
            // next entry at 0 and finish at -100, out of place.
            page->localPosition = {};
        }
    });
    seq->SetLink(*GetObject());
    dialSeq = seq;
}

void DTDialMovePagerUI::SetButtonShown(const Ember::TouchActionGroup& button, bool shown) const {
    // Holds for showing as well as hiding: without disableOnEnd the buttons' own switches are left
    // alone.
    if (!disableOnEnd) return;
    if (SceneObject* object = button.GetSceneObject()) object->SetActive(shown);
}

}  // namespace Quince
