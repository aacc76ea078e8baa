/*
 * Shows one view of the room at a time and animates the change between views. MoveView picks a
 * plain cut or a sideways slide and decides whether the figure is shown. The slide is kept in seq
 * and the figure's motion in playerSeq, and each is completed before its next one starts.
 */
#include "game/screens/ExViewScreenUI.h"

#include "core/views/ViewUnit.h"
#include "game/screens/HitSwitch.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/ScreenMotion.h"
#include "platform/tween/TweenRunner.h"

namespace Quince {

using Platform::Vec3;

namespace {

bool HasSideNeighbour(EG::ViewUnit* unit) { return unit && (unit->HasViewIDL() || unit->HasViewIDR()); }

}  // namespace

void ExViewScreenUI::ShowInitView(const std::vector<EG::ViewUnit*>& allUnit, EG::ViewUnit* iniUnit) {
    for (EG::ViewUnit* unit : allUnit)
        if (unit) unit->GetObject()->SetActive(false);
    if (!iniUnit) return;
    iniUnit->GetObject()->SetActive(true);
    // Skipped when iniUnit is null, which leaves the figure as it was.
    ShowPlayer(!iniUnit->HasViewIDB());
}

void ExViewScreenUI::MoveView(EG::ViewUnit* nowUnit, EG::ViewUnit* preUnit, EG::ViewMoveType moveType) {
    // The end of a slide switches off the view it left. Going from A to B and quickly back to A
    // would otherwise let the first slide switch A off after it was shown again.
    if (seq) seq->Complete();
    switch (moveType) {
        case EG::ViewMoveType::F:
            Cut(nowUnit, preUnit);
            ShowPlayer(HasSideNeighbour(nowUnit));
            break;
        case EG::ViewMoveType::B:
            Cut(nowUnit, preUnit);
            // A back move only ever switches the figure on; without a side neighbour it stays as
            // it is.
            if (HasSideNeighbour(nowUnit)) ShowPlayer(true);
            break;
        case EG::ViewMoveType::L:
            PlayPlayerMotion(playerLeftMove);
            // With the default width 1024 the old view leaves towards x = 1024 and the new one
            // comes from -1024; a right move mirrors this.
            MoveLR(nowUnit, preUnit, viewWidth);
            break;
        case EG::ViewMoveType::R:
            PlayPlayerMotion(playerRightMove);
            MoveLR(nowUnit, preUnit, -viewWidth);
            break;
    }
}

void ExViewScreenUI::Cut(EG::ViewUnit* nowUnit, EG::ViewUnit* preUnit) {
    if (preUnit) preUnit->GetObject()->SetActive(false);
    if (nowUnit) nowUnit->GetObject()->SetActive(true);
}

void ExViewScreenUI::MoveLR(EG::ViewUnit* nowUnit, EG::ViewUnit* preUnit, float widthValue) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine || !nowUnit || !preUnit) {
        Cut(nowUnit, preUnit);
        return;
    }
    Platform::TweenRunner& tweens = engine->Tweens();
    Platform::SceneObject* pre = preUnit->GetObject();
    Platform::SceneObject* now = nowUnit->GetObject();
    SetHitsPass(*pre, true);

    auto leave = tweens.NewSequence();
    leave->Append(tweens.Move(*pre, Vec3{widthValue, 0, 0}, moveDuration)->SetEase(Platform::Ease::OutExpo));
    // Cut and ShowInitView do not set positions, so the view must be back at the origin before it
    // is next shown.
    leave->AppendCallback([pre] { pre->localPosition = Vec3{}; });
    auto enter = tweens.NewSequence();
    // From makes the given point the start, so the view travels from there to where it lies now.
    enter->Append(tweens.Move(*now, Vec3{-widthValue, 0, 0}, moveDuration)->From().SetEase(Platform::Ease::OutExpo));

    seq = tweens.NewSequence();
    seq->Append(leave).Join(enter);
    seq->SetLink(*GetObject());
    seq->OnComplete([pre] {
        pre->SetActive(false);
        SetHitsPass(*pre, false);
    });
    Platform::ScreenMotion::Mark(seq);
    now->SetActive(true);
}

void ExViewScreenUI::PlayPlayerMotion(const DT::MotionSequence& motion) {
    if (playerSeq) playerSeq->Complete();
    // A motion of length 0 gives no sequence, and the figure then stays still while the view
    // slides.
    playerSeq = motion.GetMotionLength() > 0 ? motion.GetSequence() : nullptr;
    if (!playerSeq) return;
    playerSeq->SetLink(*GetObject());
    playerSeq->Play();
}

void ExViewScreenUI::ShowPlayer(bool show) {
    if (player) player->SetActive(show);
}

}  // namespace Quince
