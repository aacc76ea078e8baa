#pragma once
// The initialiser of "ClearScene", the closing screen: marks the played slot as
// cleared, offers the store page from its review button and, a moment after the
// screen appears, the in-app review (once per installation), and a way back to the
// title through the home dialog.
#include <memory>

#include "app/scene/BaseSceneInit.h"

namespace Platform {
class Sequence;
}

namespace Ember {
class ETButton;
class Modal;
class Review;
}  // namespace Ember

namespace Quince {

class ClearSceneResizer;

class ClearSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<ClearSceneInit>& type);
    static constexpr const char* kTitleScene = "TitleScene";
    // Seconds from the scene's creation to the in-app review request.
    static constexpr float kReviewWindowDelay = 2.0f;

    // Leaves backwards for the title, once.
    void GotoTitleScene();

    Ember::ETButton* reviewBtn = nullptr;
    Ember::Modal* homeModal = nullptr;
    Ember::Review* review = nullptr;
    ClearSceneResizer* resizer = nullptr;

protected:
    void DoInit() override;

private:
    void OfferReviewLater();

    bool leaving_ = false;
    std::shared_ptr<Platform::Sequence> reviewSeq_;
};

}  // namespace Quince
