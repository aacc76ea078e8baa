/*
 * Runs the closing screen from DoInit: it localises and lays out the scene, records the game as
 * cleared, hooks the review button and the home dialog, and schedules the in-app review request.
 * That request runs later from a tween sequence, so DoInit returns without waiting for it. Leaving
 * goes through GotoTitleScene, which a flag limits to one run per instance.
 */
#include "game/story/ClearSceneInit.h"

#include "app/links/Review.h"
#include "app/localize/BaseLocalizer.h"
#include "app/scene/SceneMover.h"
#include "app/slots/SlotPlayerData.h"
#include "app/touch/BoundAction.h"
#include "app/touch/ETButton.h"
#include "app/viewer/Modal.h"
#include "core/main/GameDefaults.h"
#include "game/room/RoomSceneInit.h"
#include "game/story/ClearSceneResizer.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void ClearSceneInit::DoInit() {
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (resizer) resizer->Resize();
    // After a game the entry defaults still name the second room's slot; the cleared
    // mark belongs to the game's slot, the one the title offers.
    const int gameSlot = RoomSceneInit::GameSlotOf(EG::GameDefaults::SaveSlotNo());
    Ember::SlotPlayerData(Platform::Engine::Get()->Files()).SaveIsCleared(gameSlot, true);
    // An unset review is logged but does not stop the scene: the button gets no action,
    // OfferReviewLater returns early, and the way home still works.
    if (!review) Platform::Log::Error("Quince : ClearSceneInit > review is not set");
    if (reviewBtn && review) reviewBtn->SetClickAction(Ember::BoundAction::Of(review, &Ember::Review::LinkReview));
    if (homeModal) {
        // Choice 1 leaves for the title, choice 2 just closes the dialog.
        homeModal->SetChoiceAction(1, [this] { GotoTitleScene(); });
        homeModal->SetChoiceAction(2, [this] { homeModal->DisplayOff(); });
    }
    OfferReviewLater();
}

void ClearSceneInit::OfferReviewLater() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine || !review) return;
    // The callback captures this pointer by value, not the initialiser, so it does not read the
    // review field again when it runs two seconds later.
    Ember::Review* asked = review;
    reviewSeq_ = engine->Tweens().NewSequence();
    reviewSeq_->SetLink(*GetObject()).AppendInterval(kReviewWindowDelay).AppendCallback([asked] {
        asked->ShowReviewWindow();
    });
}

void ClearSceneInit::GotoTitleScene() {
    // A second press while the exit is under way returns here, so ExitToBack is not asked for
    // twice.
    if (leaving_) return;
    leaving_ = true;
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToBack(kTitleScene, nullptr);
}

}  // namespace Quince
