/*
 * Presents talk lines in a box that pops up, changes speaker and reveals its text gradually. The
 * next button is disabled during each motion and reveal, and the completion callbacks enable it
 * again.
 */
#include "game/talk/TalkBoxWindow.h"

#include "app/touch/BaseTouch.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Quince {

using Platform::Engine;

void TalkBoxWindow::Awake() {
    if (nextBtn) nextBtn->SetTouchAction(Ember::BoundAction(this, "TouchNextBtn", [this] { TouchNextBtn(); }));
    if (talkBox) {
        talkBox->SetActive(false);
        talkBox->localScale = {0.5f, 0.5f, 1};
    }
}

// The picture follows from the displayed name, so changing either spelling in the name data also
// changes the icon. Any other name, even an empty one, gives 1.
int TalkBoxWindow::IconIndexOf(const std::string& name) { return name == "白ねこ" || name == "White Cat" ? 0 : 1; }

float TalkBoxWindow::RevealSeconds(int letters, bool japanese) {
    return static_cast<float>(letters) * (japanese ? kSecondsPerLetterJP : kSecondsPerLetterEN);
}

void TalkBoxWindow::EnableNext() {
    if (nextBtn) nextBtn->EnableTouch();
}
void TalkBoxWindow::DisableNext() {
    if (nextBtn) nextBtn->DisableTouch();
}

bool TalkBoxWindow::BoxShown() const { return talkBox && talkBox->ActiveSelf(); }

void TalkBoxWindow::UpdateTexts(const std::string& nameStr, const std::string& talkStr) {
    // A hidden box is opened, a new speaker closes and reopens it, and the same speaker just gets
    // new text. Without nameTxt the speaker cannot be compared, so a shown box is swapped for each
    // line.
    if (!BoxShown()) {
        ShowBox(nameStr, talkStr);
    } else if (!nameTxt || nameTxt->text != nameStr) {
        SwapBox(nameStr, talkStr);
    } else {
        ShowTexts(talkStr);
    }
}

void TalkBoxWindow::PlayBox(DT::MotionSequenceTarget& motion, Ember::Action done) {
    if (boxSeq) boxSeq->Kill();
    if (talkBox) motion.SetTargetsToNull(talkBox);
    boxSeq = motion.GetSequence();
    // With no motion to play, done runs at once; otherwise the talk would wait for a completion
    // that never comes.
    if (!boxSeq) {
        Ember::Run(done);
        return;
    }
    boxSeq->SetLink(*GetObject()).OnComplete(std::move(done));
    boxSeq->Play();
}

void TalkBoxWindow::ShowBox(const std::string& name, const std::string& text) {
    DisableNext();
    if (nameTxt) nameTxt->text = name;
    if (nameBox) nameBox->SetActive(!name.empty());
    const int icon = IconIndexOf(name);
    if (actorIcon && icon < static_cast<int>(actorIcons.size())) actorIcon->picture = actorIcons[icon];
    if (talkBox) talkBox->SetActive(true);
    // The text is captured by value because the callback can run after the caller's string is
    // gone.
    PlayBox(showMotion, [this, text] {
        EnableNext();
        ShowTexts(text);
    });
}

void TalkBoxWindow::HideBox(Ember::Action then) {
    DisableNext();
    PlayBox(hideMotion, [this, then] {
        // Enabling comes before then, so the follow-up has the last word: ShowBox in a swap
        // disables the button again.
        EnableNext();
        if (messageTxt) messageTxt->text.clear();
        if (talkBox) talkBox->SetActive(false);
        Ember::Run(then);
    });
}

void TalkBoxWindow::SwapBox(const std::string& name, const std::string& text) {
    HideBox([this, name, text] { ShowBox(name, text); });
}

void TalkBoxWindow::ShowTexts(const std::string& text) {
    DisableNext();
    if (talkSeq) talkSeq->Kill();
    Engine* engine = Engine::Get();
    if (!messageTxt || !engine) {
        // Nothing can be revealed here, so the button is given back or the talk could not go on.
        EnableNext();
        return;
    }
    messageTxt->text = text;
    messageTxt->visibleCharacters = 0;
    // LetterCount is read after the new text is set, so the duration fits this line and not the
    // previous one.
    auto reveal = engine->Tweens().Reveal(*messageTxt, RevealSeconds(messageTxt->LetterCount(), LangIsJP()));
    reveal->SetEase(Platform::Ease::Linear);
    reveal->OnComplete([this] {
        if (messageTxt) messageTxt->visibleCharacters = -1;
        EnableNext();
    });
    talkSeq = reveal;
}

// Call it while an engine exists. A new beat ends the previous one, whose remaining steps would
// otherwise mix with it.
Platform::Sequence& TalkBoxWindow::NewBeat() {
    if (windowSeq) windowSeq->Kill();
    windowSeq = Engine::Get()->Tweens().NewSequence();
    windowSeq->SetLink(*GetObject());
    return *windowSeq;
}

}  // namespace Quince
