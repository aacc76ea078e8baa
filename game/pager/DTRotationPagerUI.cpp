/*
 * Turns dial objects by whole steps, the angle of a step coming from the pager's number of values.
 * ShowDefaultPage writes an absolute angle while Turn adds a relative one, and both complete the
 * running sequence first so that no turn starts from a part-way angle.
 */
#include "game/pager/DTRotationPagerUI.h"

#include "app/pager/Pager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"

namespace Quince {

using Platform::Vec3;

namespace {

Vec3 About(DTRotationPagerUI::Axis axis, float degrees) {
    switch (axis) {
        case DTRotationPagerUI::Axis::X: return {degrees, 0, 0};
        case DTRotationPagerUI::Axis::Y: return {0, degrees, 0};
        case DTRotationPagerUI::Axis::Z: break;
    }
    return {0, 0, degrees};
}

}  // namespace

int DTRotationPagerUI::StepAngle() const {
    const Ember::Pager* owner = pager();
    const int amount = owner ? owner->GetAmount() : 0;
    return amount > 0 ? 360 / amount : 0;
}

void DTRotationPagerUI::ShowDefaultPage(int pageNum) {
    if (seq) seq->Complete();  // a turn still running would carry on from the new angle
    seq = nullptr;
    // With 10 values, page 3 gives 108 degrees, or 252 with reverse. Page 0 with reverse gives
    // 360, the same orientation as 0.
    const int angle = pageNum * StepAngle();
    for (Platform::SceneObject* target : targetObjs)
        if (target) target->localEuler = About(axis, static_cast<float>(reverse ? 360 - angle : angle));
}

void DTRotationPagerUI::Turn(int direction) {
    if (seq) seq->Complete();
    seq = nullptr;
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine || targetObjs.empty()) return;
    Platform::TweenRunner& tweens = engine->Tweens();
    // With 10 values a step on is +36 degrees and a step back -36; reverse swaps the two signs.
    const float step = static_cast<float>(StepAngle() * direction * (reverse ? -1 : 1));
    seq = tweens.NewSequence();
    for (Platform::SceneObject* target : targetObjs) {
        if (!target) continue;
        auto turn = tweens.Rotate(*target, About(axis, step), duration);
        turn->SetRelative().SetEase(easing);
        seq->Join(turn);
    }
    seq->SetLink(*GetObject());
}

}  // namespace Quince
