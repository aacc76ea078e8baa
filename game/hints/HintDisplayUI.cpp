/*
 * Shows the active hints as floating bubbles and opens the one that is clicked. ShowActiveHints
 * moves an event hint to the front, draws the bubbles and keeps the resulting order in
 * activeHintList, which the click handlers index by bubble number. A click on an open hint goes
 * straight to ShowHint, while a locked one first passes through HintMain's ShowHint with a
 * callback. ShowHint unlocks and records the unit, redraws the bubbles and starts the unit's
 * conversation in the detail viewer, which CloseHint closes when the conversation ends.
 */
#include "game/hints/HintDisplayUI.h"

#include <utility>

#include "app/touch/BaseTouch.h"
#include "app/viewer/Viewer.h"
#include "core/hints/HintMain.h"
#include "core/hints/HintUnit.h"
#include "core/main/EscGameMain.h"
#include "game/hints/HintUnitUI.h"
#include "game/hints/UnlockedHintList.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quince {
namespace {

// An index outside the list gives a null pointer or an empty string, so content lists shorter than
// four need no size checks at the call.
template <class T> T At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : T{};
}

void SetActive(Platform::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void HintDisplayUI::SetTriggerActions() {
    for (int i = 0; i < kBubbles; ++i) {
        Platform::SceneObject* bubble = At(bubbles, i);
        if (!bubble) continue;
        if (auto* touch = bubble->GetComponent<Ember::BaseTouch>())
            touch->SetClickAction(Ember::BoundAction(this, "ClickBubble" + std::to_string(i), [this, i] { ClickBubble(i); }));
        else
            Platform::Log::Error("HintDisplayUI > " + bubble->Name() + " にボタンがないよ");
        Float(bubble, kFloatStagger * i);
    }
    if (bubbleEvent) {
        if (auto* touch = bubbleEvent->GetComponent<Ember::BaseTouch>())
            touch->SetClickAction(Ember::BoundAction::Of(this, &HintDisplayUI::ClickBubbleEvent));
        Float(bubbleEvent, 0);
    }
}

// One loop goes 10 down and 10 up in 4 seconds; the two relative moves cancel, so the bubble does
// not drift. Delays of 0, 0.5, 1 and 1.5 seconds keep the bubbles out of step.
void HintDisplayUI::Float(Platform::SceneObject* bubble, float delay) {
    Platform::TweenRunner& tweens = Platform::Engine::Get()->Tweens();
    auto seq = tweens.NewSequence();
    seq->Append(tweens.MoveY(*bubble, -kFloatHeight, kFloatSeconds)->SetRelative().SetEase(Platform::Ease::InOutSine));
    seq->Append(tweens.MoveY(*bubble, kFloatHeight, kFloatSeconds)->SetRelative().SetEase(Platform::Ease::InOutSine));
    seq->SetLoops(-1).SetDelay(delay).SetLink(*bubble);
}

void HintDisplayUI::ShowActiveHints(const std::vector<EG::HintUnit*>& given) {
    std::vector<EG::HintUnit*> list = given;
    for (int i = 0; i < kBubbles; ++i) SetActive(At(bubbles, i), false);
    SetActive(bubbleEvent, false);

    bool hasEvent = false;
    for (size_t i = 0; i < list.size(); ++i) {
        auto* ui = list[i]->GetComponent<HintUnitUI>();
        if (ui && ui->GetIsEvent()) {
            // Puts the event at index 0, where ClickBubbleEvent looks for it; with several event
            // hints the last one ends up there.
            std::swap(list[i], list[0]);
            hasEvent = true;
        }
    }
    SetActive(bubbleEvent, hasEvent);
    for (int i = 0; i < static_cast<int>(list.size()) && i < kBubbles; ++i) ShowBubble(i, list[static_cast<size_t>(i)], hasEvent);
    activeHintList = std::move(list);
}

void HintDisplayUI::ShowBubble(int i, EG::HintUnit* hint, bool hasEvent) {
    SetActive(At(bubbles, i), true);
    if (hasEvent) SetActive(At(bubbles, 0), false);
    UnlockedHintList* unlocked = UnlockedHintList::Current();
    // Carries a remembered unlock over to the unit before IsUnlocked is read below.
    if (unlocked && unlocked->Contains(hint->GetUnitID())) hint->Unlock();

    auto* ui = hint->GetComponent<HintUnitUI>();
    bool answer = ui && ui->GetIsAnswer();
    bool open = hint->IsUnlocked();
    // A locked answer hint at bubble 2, for example, takes bubbleAnswerLockSprites[2].
    const std::vector<std::string>& sprites = open ? (answer ? bubbleAnswerSprites : bubbleSprites)
                                                   : (answer ? bubbleAnswerLockSprites : bubbleLockSprites);
    if (Platform::SceneObject* image = At(bubbleImages, i))
        if (auto* picture = image->GetComponent<Platform::Image>()) picture->picture = At(sprites, i);
    if (Platform::Text* label = At(bubbleAnswerTexts, i)) label->GetObject()->SetActive(answer);
}

void HintDisplayUI::ClickBubble(int num) {
    EG::HintUnit* hint = At(activeHintList, num);
    if (!hint) return;
    if (hint->IsUnlocked()) {
        ShowHint(hint);
        return;
    }
    EG::HintMain* store = egMain ? egMain->GetHintMain() : nullptr;
    if (!store) return;
    // The callback may run after the unit is destroyed, so the life token is tested before the raw
    // pointer is used.
    std::weak_ptr<void> alive = hint->GetObject()->LifeToken();
    store->ShowHint([this, hint, alive] {
        if (!alive.expired()) ShowHint(hint);
    });
}

void HintDisplayUI::ClickBubbleEvent() {
    // No lock check here: ShowHint unlocks the event hint itself.
    if (EG::HintUnit* hint = At(activeHintList, 0)) ShowHint(hint);
}

void HintDisplayUI::ShowHint(EG::HintUnit* tgtUnit) {
    tgtUnit->Unlock();
    if (UnlockedHintList* unlocked = UnlockedHintList::Current())
        unlocked->AddUnlockedHint(tgtUnit->GetUnitID());
    else
        Platform::Log::Warning("HintDisplayUI > 解放済みヒントの一覧がないよ（このシーンの間だけ覚えない）");
    // Redrawn after the unlock, so that the bubble changes to its open picture.
    ShowActiveHints(std::vector<EG::HintUnit*>(activeHintList));

    if (EG::HintMain* store = egMain ? egMain->GetHintMain() : nullptr)
        for (EG::HintUnit* unit : store->GetUnits()) unit->GetObject()->SetActive(false);
    tgtUnit->GetObject()->SetActive(true);
    if (auto* ui = tgtUnit->GetComponent<HintUnitUI>()) {
        ui->StartMessage();
        ui->SetCloseHintAction([this] { CloseHint(); });
    }
    if (detailViewer) detailViewer->DisplayOn();
}

void HintDisplayUI::CloseHint() {
    if (detailViewer) detailViewer->DisplayOff();
}

}  // namespace Quince
