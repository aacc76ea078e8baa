/*
 * Runs the opening's talk, placing timed picture and sound changes between certain lines. A touch
 * on the next button is routed by the current line number either straight to UpdateTalk or to a
 * beat that ends by calling it. The two fading beats switch the button off while they run and back
 * on just before the next line. The black cover carries state between beats: it stays opaque from
 * BlackBeat until FourthBackgroundBeat fades it out.
 */
#include "game/talk/TitleTalkWindow.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace Quince {

using Platform::Engine;

void TitleTalkWindow::Awake() {
    TalkBoxWindow::Awake();
    Engine* engine = Engine::Get();
    if (!engine) return;
    musicSeq = engine->Tweens().NewSequence();
    // The callback below captures this window, so the delayed start is tied to the window's
    // object.
    musicSeq->SetLink(*GetObject());
    musicSeq->AppendInterval(kMusicDelay).AppendCallback([this] { openingAudio.PlayLoop(kOpeningLoopID); });
}

void TitleTalkWindow::TouchNextBtn() {
    switch (current) {
        case 1: SecondBackgroundBeat(); break;
        case 3: BlackBeat(); break;
        case 7: FourthBackgroundBeat(); break;
        default: UpdateTalk(); break;
    }
}

void TitleTalkWindow::UpdateTexts(const std::string& nameStr, const std::string& talkStr) {
    if (current == 4) {
        // Told in the dark: no name plate, the box stays as it is.
        if (nameBox) nameBox->SetActive(false);
        if (nameTxt) nameTxt->text.clear();
        ShowTexts(talkStr);
        return;
    }
    TalkBoxWindow::UpdateTexts(nameStr, talkStr);
}

void TitleTalkWindow::ShowBackground(int index) {
    // A slot past the end and an empty slot are both logged; with two pictures, index 2 is
    // reported as missing. Earlier pictures are not switched off here.
    if (index < static_cast<int>(bgImages.size()) && bgImages[index]) {
        bgImages[index]->SetActive(true);
    } else {
        Platform::Log::Error("Quince : TitleTalkWindow > no background " + std::to_string(index));
    }
}

void TitleTalkWindow::SecondBackgroundBeat() {
    HideBox([this] { DisableNext(); });
    Platform::Sequence& beat = NewBeat();
    auto& tweens = Engine::Get()->Tweens();
    // Without a cover an interval of the same length stands in, so the timing holds: picture at
    // 0.5 s, fade out from 1.0 to 1.5 s, next line at 2.0 s.
    if (bgBlack) beat.Append(tweens.Fade(*bgBlack, 1, 0.5f)->SetEase(Platform::Ease::Linear));
    else beat.AppendInterval(0.5f);
    beat.AppendCallback([this] { ShowBackground(1); }).AppendInterval(0.5f);
    if (bgBlack) beat.Append(tweens.Fade(*bgBlack, 0, 0.5f)->SetEase(Platform::Ease::Linear));
    else beat.AppendInterval(0.5f);
    beat.AppendInterval(0.5f).AppendCallback([this] {
        EnableNext();
        UpdateTalk();
    });
}

void TitleTalkWindow::BlackBeat() {
    if (bgBlack) bgBlack->color.a = 1;
    // Stopping needs the same ID the loop was started with in Awake.
    openingAudio.Stop(kOpeningLoopID);
    blackAudio.Play();
    UpdateTalk();
}

void TitleTalkWindow::FourthBackgroundBeat() {
    // The picture is switched on while the cover from BlackBeat still hides it, so the fade
    // reveals it.
    ShowBackground(2);
    DisableNext();
    Platform::Sequence& beat = NewBeat();
    auto& tweens = Engine::Get()->Tweens();
    if (bgBlack) beat.Append(tweens.Fade(*bgBlack, 0, 1.0f)->SetEase(Platform::Ease::Linear));
    else beat.AppendInterval(1.0f);
    beat.AppendInterval(1.0f).AppendCallback([this] {
        EnableNext();
        UpdateTalk();
    });
}

void TitleTalkWindow::FinishTalk() {
    // The button goes off first, so it is already disabled when the finish action runs.
    DisableNext();
    Ember::Run(FinishAction);
}

}  // namespace Quince
