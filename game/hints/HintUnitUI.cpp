/*
 * Builds and plays a conversation as a stack of bubbles turned page by page. StartMessage clears
 * any earlier run, makes all bubbles hidden, lays the tap target over them and fades in the first;
 * TouchMessage then advances page, which indexes bubbleList, until the list runs out. Both animate
 * through pageSeq, which turns the room's touch off when it starts and on when it completes, so a
 * sequence has to be completed rather than dropped. RemoveMessageArea does that before destroying
 * the objects.
 */
#include "game/hints/HintUnitUI.h"

#include "app/touch/ETButton.h"
#include "core/main/GameToucher.h"
#include "game/hints/HintBubble.h"
#include "game/hints/ScriptableHintData.h"
#include "platform/content/SceneFile.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"

namespace Quince {
namespace {

Platform::Group* FadeGroup(Platform::SceneObject* bubble) { return bubble->GetComponent<Platform::Group>(); }

// Zero position and unit scale give the relative moves a known start, whatever the template's own
// placing.
void PlaceAtOrigin(Platform::SceneObject* object) {
    object->localPosition = {0, 0, 0};
    object->localScale = {1, 1, 1};
}

}  // namespace

void HintUnitUI::TouchOff() {
    if (EG::GameToucher* toucher = GetGameToucher()) toucher->DisableTouch(true);
}

void HintUnitUI::TouchOn() {
    if (EG::GameToucher* toucher = GetGameToucher()) toucher->EnableTouch();
}

Platform::SceneObject* HintUnitUI::MakeBubble(int index) {
    Platform::SceneObject* bubble = Platform::SceneFile::Instantiate(*hintBubble, messageArea);
    if (!bubble) {
        Platform::Log::Error("HintUnitUI > " + GetObject()->Name() + " : hintBubble を複製できないよ");
        return nullptr;
    }
    bubble->SetName(std::to_string(index + 1));
    PlaceAtOrigin(bubble);
    // The page animations fade through this Group, so a template without one gets it here.
    if (!bubble->GetComponent<Platform::Group>()) bubble->AddComponent<Platform::Group>();
    if (HintBubble* parts = bubble->GetComponent<HintBubble>()) {
        std::string picture = hintData->GetImage(index);
        if (!picture.empty()) {
            parts->HideText();
            parts->SetImage(picture);
        } else {
            parts->SetText(hintData->GetText(index));
        }
        // Player 1's bubble is mirrored; the other speaker keeps the frame as drawn.
        if (hintData->IsPlayer1(index))
            parts->FlipPanel();
        else
            parts->DefaultPanel();
    }
    bubble->SetActive(false);
    return bubble;
}

void HintUnitUI::StartMessage() {
    RemoveMessageArea();
    page = 0;
    bubbleList.clear();
    if (!hintData || !hintBubble || hintData->GetDataAmount() == 0) {
        Platform::Log::Error("HintUnitUI > " + GetObject()->Name() + " : hintData か hintBubble がないよ");
        Ember::Run(CloseHintAction);
        return;
    }
    messageArea = GetObject()->CreateChild("MessageArea");
    messageArea->hasRect = true;
    PlaceAtOrigin(messageArea);
    // A copy that fails is left out, so bubbleList can be shorter than the data, and page counts
    // bubbles rather than data pages.
    for (int k = 0; k < hintData->GetDataAmount(); ++k)
        if (Platform::SceneObject* bubble = MakeBubble(k)) bubbleList.push_back(bubble);
    if (bubbleList.empty()) {
        RemoveMessageArea();
        Ember::Run(CloseHintAction);
        return;
    }

    // Created after the bubbles so that it lies over them; the alpha of 0 keeps it unseen.
    Platform::SceneObject* next = messageArea->CreateChild("NextBtn");
    next->hasRect = true;
    next->rectSize = {1024, 1024};
    PlaceAtOrigin(next);
    next->AddComponent<Platform::Image>()->color = {1, 1, 1, 0};
    next->AddComponent<Ember::ETButton>()->SetTouchAction(Ember::BoundAction::Of(this, &HintUnitUI::TouchMessage));

    Platform::TweenRunner& tweens = Platform::Engine::Get()->Tweens();
    Platform::SceneObject* first = bubbleList[0];
    pageSeq = tweens.NewSequence();
    pageSeq->OnStart([this, first] {
        TouchOff();
        FadeGroup(first)->alpha = 0;
        first->localScale = {0, 0, 0};
        first->SetActive(true);
    });
    // Touch is already off during this wait, so the first page takes 0.5 + 0.2 = 0.7 seconds
    // before touch comes back on.
    pageSeq->AppendInterval(kFirstPageDelay);
    pageSeq->Append(tweens.Fade(*FadeGroup(first), 1, kPageSeconds));
    pageSeq->Join(tweens.Scale(*first, {1, 1, 1}, kPageSeconds)->SetEase(Platform::Ease::OutBack));
    pageSeq->OnComplete([this] { TouchOn(); });
    pageSeq->SetLink(*messageArea);
}

void HintUnitUI::TouchMessage() {
    ++page;
    if (page >= static_cast<int>(bubbleList.size())) {
        RemoveMessageArea();
        Ember::Run(CloseHintAction);
        return;
    }
    // Brings a page turn still running to its end values, so that the relative moves below start
    // from settled positions.
    if (pageSeq) pageSeq->Kill(true);

    Platform::TweenRunner& tweens = Platform::Engine::Get()->Tweens();
    Platform::SceneObject* current = bubbleList[static_cast<size_t>(page)];
    Platform::SceneObject* previous = bubbleList[static_cast<size_t>(page - 1)];
    Platform::SceneObject* older = page >= 2 ? bubbleList[static_cast<size_t>(page - 2)] : nullptr;
    pageSeq = tweens.NewSequence();
    pageSeq->OnStart([this, current] {
        TouchOff();
        FadeGroup(current)->alpha = 0;
        current->localPosition.y -= kComeUp;
        current->SetActive(true);
    });
    pageSeq->Append(tweens.Fade(*FadeGroup(current), 1, kPageSeconds));
    pageSeq->Join(tweens.MoveY(*current, kComeUp, kPageSeconds)->SetRelative());
    pageSeq->Join(tweens.Fade(*FadeGroup(previous), 0.5f, kPageSeconds));
    // On the turn to page 2, bubble 2 rises from -200 to 0, bubble 1 goes from 0 to 500 at half
    // alpha, and bubble 0 from 500 to 1000 while fading out.
    pageSeq->Join(tweens.MoveY(*previous, kPushUp, kPageSeconds)->SetRelative());
    pageSeq->Join(tweens.Scale(*previous, {0.8f, 0.8f, 1}, kPageSeconds));
    if (older) {
        pageSeq->Join(tweens.Fade(*FadeGroup(older), 0, kPageSeconds));
        pageSeq->Join(tweens.MoveY(*older, kPushUp, kPageSeconds)->SetRelative());
        pageSeq->Join(tweens.Scale(*older, {0.6f, 0.6f, 1}, kPageSeconds));
    }
    pageSeq->OnComplete([this] { TouchOn(); });
    pageSeq->SetLink(*messageArea);
}

void HintUnitUI::RemoveMessageArea() {
    // Completed first, so that the room's touch is on again.
    if (pageSeq) pageSeq->Kill(true);
    pageSeq.reset();
    // The bubbles and NextBtn are children of the area and go with it, so the pointers to them are
    // dropped below.
    if (messageArea) Platform::SceneLifecycle::Destroy(messageArea);
    messageArea = nullptr;
    bubbleList.clear();
}

}  // namespace Quince
