/*
 * Draws an item's selection ring and its fan of copies. DoInit builds the ring once and starts its
 * endless turn; Select and Deselect then only scale it and switch it on or off, and do nothing
 * until it exists. The fan is independent of the ring: UpdateIconByAmount reads the held amount
 * from the inventory and lays the copies out from scratch.
 */
#include "game/screens/ExItemUnitUI.h"

#include <algorithm>

#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectClip.h"

namespace Quince {

using Platform::Vec3;

void ExItemUnitUI::DoInit() {
    // An existing ring means the setup is done; running it again would add a second ring and a
    // second turn.
    if (selectObj) return;
    Platform::SceneObject* unit = GetObject();
    selectObj = unit->CreateChild("Select");
    selectObj->SetSiblingIndex(0);
    selectObj->hasRect = true;
    selectObj->rectSize = {kRingSize, kRingSize};
    auto* image = selectObj->AddComponent<Platform::Image>();
    image->picture = selectSpr;
    image->hitTarget = false;
    selectObj->SetActive(false);
    if (!unit->GetComponent<Platform::RectClip>()) unit->AddComponent<Platform::RectClip>();

    if (Platform::Engine* engine = Platform::Engine::Get()) {
        auto turn = engine->Tweens().Rotate(*selectObj, Vec3{0, 0, -360}, kRingTurnSeconds);
        // A full turn ends looking as it began, so restarting shows no jump, and linear easing
        // keeps the speed even across the restart.
        turn->SetEase(Platform::Ease::Linear).SetLoops(-1, Platform::LoopType::Restart);
    }
}

void ExItemUnitUI::Select() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!selectObj || !engine) return;
    // Completing a running Deselect switches the ring off, which is why SetActive(true) comes
    // last.
    if (selectSeq) selectSeq->Complete();
    Platform::TweenRunner& tweens = engine->Tweens();
    selectObj->localScale = Vec3{0, 0, 0};
    selectSeq = tweens.NewSequence();
    selectSeq->Append(tweens.Scale(*selectObj, Vec3{1, 1, 1}, kSelectDuration)->SetEase(Platform::Ease::OutBack));
    selectSeq->SetLink(*selectObj);
    selectObj->SetActive(true);
}

void ExItemUnitUI::Deselect() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!selectObj || !engine) return;
    if (selectSeq) selectSeq->Complete();
    Platform::TweenRunner& tweens = engine->Tweens();
    Platform::SceneObject* ring = selectObj;
    selectSeq = tweens.NewSequence();
    selectSeq->Append(tweens.Scale(*ring, Vec3{0, 0, 0}, kSelectDuration)->SetEase(Platform::Ease::OutQuint));
    selectSeq->SetLink(*ring);
    selectSeq->OnComplete([ring] { ring->SetActive(false); });
}

// Gives 0 when the inventory or the unit is missing.
int32_t ExItemUnitUI::HeldAmount() const {
    EG::ItemMain* items = GetItemMain();
    EG::ItemUnit* unit = GetComponent<EG::ItemUnit>();
    return items && unit ? items->GetItemAmount(unit->GetUnitID()) : 0;
}

void ExItemUnitUI::UpdateIconByAmount() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!useMultiple || !engine) return;
    const int32_t amount = std::max<int32_t>(HeldAmount(), 0);
    const int32_t d = multipleDistance;
    // All copies go off before the first ones come back on, so a smaller amount leaves no extra
    // copies showing.
    for (Platform::SceneObject* copy : multipleObjs)
        if (copy) copy->SetActive(false);
    if (multipleSeq) multipleSeq->Complete();

    // An amount of 5 with 3 copies shows 3, and the spacing below uses 3 as well.
    const int32_t shown = std::min<int32_t>(amount, static_cast<int32_t>(multipleObjs.size()));
    if (shown < amount && !reportedFewCopies) {
        reportedFewCopies = true;
        Platform::Log::Warning(GetObject()->Name() + " > " + std::to_string(amount) + "個あるのにコピーが" +
                               std::to_string(multipleObjs.size()) + "個しかないよ");
    }
    Platform::TweenRunner& tweens = engine->Tweens();
    multipleSeq = tweens.NewSequence();
    for (int32_t i = 0; i < shown; ++i) {
        Platform::SceneObject* copy = multipleObjs[static_cast<size_t>(i)];
        if (!copy) continue;
        copy->SetActive(true);
        // With 3 shown and d = 30, x is 30, 0 and -30, so the first copy is rightmost. A single
        // copy sits at 0.
        const float x = static_cast<float>(((shown - 1) * d) / 2 - i * d);
        multipleSeq->Join(tweens.Move(*copy, Vec3{x, 0, 0}, kMultipleDuration)->SetEase(Platform::Ease::OutQuint));
    }
    multipleSeq->SetLink(*GetObject());
}

}  // namespace Quince
