/*
 * Switches item close-ups on and off and animates the change from one to another by scaling their
 * objects. OpenDetail sets the active states outright, while ShowDetail and HideDetail each build
 * a sequence kept in showSeq or hideSeq, so that a later call can end it early.
 */
#include "game/screens/ExItemDetailUI.h"

#include "core/items/ItemDetailUnit.h"
#include "game/screens/HitSwitch.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/ScreenMotion.h"
#include "platform/tween/TweenRunner.h"

namespace Quince {

using Platform::Vec3;

void ExItemDetailUI::OpenDetail(const std::vector<EG::ItemDetailUnit*>& allUnits, EG::ItemDetailUnit* tgtUnit) {
    if (hideSeq) hideSeq->Complete();
    if (showSeq) showSeq->Complete();
    for (EG::ItemDetailUnit* unit : allUnits)
        if (unit) unit->GetObject()->SetActive(false);
    // Comes after the loop because tgtUnit may be in allUnits too; with a null tgtUnit no listed
    // close-up stays on.
    if (tgtUnit) tgtUnit->GetObject()->SetActive(true);
}

void ExItemDetailUI::ShowDetail(EG::ItemDetailUnit* tgtUnit) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!tgtUnit || !engine) return;
    Platform::SceneObject* unit = tgtUnit->GetObject();
    if (showSeq) showSeq->Complete();
    SetHitsPass(*unit, false);
    Platform::TweenRunner& tweens = engine->Tweens();
    // Set before the unit goes active in the last step, so it is not seen at full size first.
    unit->localScale = Vec3{0, 0, 0};
    showSeq = tweens.NewSequence();
    showSeq->Append(tweens.Scale(*unit, Vec3{1, 1, 1}, kSwitchDuration)->SetEase(Platform::Ease::OutBack));
    showSeq->SetLink(*unit);
    Platform::ScreenMotion::Mark(showSeq);
    unit->SetActive(true);
}

void ExItemDetailUI::HideDetail(EG::ItemDetailUnit* tgtUnit) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!tgtUnit || !engine) return;
    Platform::SceneObject* unit = tgtUnit->GetObject();
    if (hideSeq) hideSeq->Complete();
    SetHitsPass(*unit, true);
    Platform::TweenRunner& tweens = engine->Tweens();
    hideSeq = tweens.NewSequence();
    hideSeq->Append(tweens.Scale(*unit, Vec3{0, 0, 0}, kSwitchDuration)->SetEase(Platform::Ease::OutExpo));
    hideSeq->SetLink(*unit);
    Platform::ScreenMotion::Mark(hideSeq);
    hideSeq->OnComplete([unit] {
        // OpenDetail does not touch the scale, so a unit left at 0 would reopen invisible.
        unit->localScale = Vec3{1, 1, 1};
        unit->SetActive(false);
        SetHitsPass(*unit, false);
    });
}

}  // namespace Quince
