/*
 * Plays the ending on three timelines that DoInit starts together: the main one, one for the
 * second banner and one for the fanfare. The main timeline ends by starting the talk, whose finish
 * action leads to PlayMovie2 and from there to GotoClearScene. The skip dialog can reach
 * GotoClearScene earlier, and leaving_ lets just the first arrival count. In the main timeline a
 * missing object is replaced by a pause as long as its animation, so the later steps keep their
 * times.
 */
#include "game/story/EndingMovieSceneInit.h"

#include "app/localize/BaseLocalizer.h"
#include "app/scene/SceneMover.h"
#include "app/scene/SceneToucher.h"
#include "app/viewer/Modal.h"
#include "game/player/PlayerAnimation.h"
#include "game/story/MovieSceneResizer.h"
#include "game/talk/EndingTalkWindow.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Group.h"

namespace Quince {

using Platform::Ease;
using Platform::Engine;
using Platform::SceneObject;
using Platform::Vec3;

namespace {

// The transparency group of an object, added when missing.
Platform::Group& GroupOf(SceneObject& object) {
    // An existing group is reused, so SetAlpha and the fade tweens work on the same alpha.
    auto* group = object.GetComponent<Platform::Group>();
    return group ? *group : *object.AddComponent<Platform::Group>();
}

void SetAlpha(SceneObject* object, float alpha) {
    if (object) GroupOf(*object).alpha = alpha;
}

// Walking or standing; a figure without its animation just moves as it is.
void SetWalking(SceneObject* player, bool walking) {
    PlayerAnimation* animation = player ? player->GetComponent<PlayerAnimation>() : nullptr;
    if (!animation) return;
    walking ? animation->PlayWalking() : animation->PlayIdol();
}

}  // namespace

void EndingMovieSceneInit::DoInit() {
    if (Ember::BaseLocalizer* sceneLocalizer = GetLocalizer()) sceneLocalizer->LocalizeAll();
    if (resizer) resizer->Resize();
    // A wrong count is logged but does not stop the scene: PlayMovie2 loops over however many
    // letters there are.
    if (static_cast<int>(theEndTxts.size()) != kTheEndLetters)
        Platform::Log::Error("Quince : EndingMovieSceneInit > theEndTxts wants " + std::to_string(kTheEndLetters) +
                             " letters, has " + std::to_string(theEndTxts.size()));
    // The talk hands control back through this action, so it is set before the timeline that
    // starts the talk.
    if (endingTalkWindow) endingTalkWindow->SetFinishAction([this] { PlayMovie2(); });
    if (skipModal) {
        skipModal->SetChoiceAction(1, [this] { GotoClearScene(); });
        skipModal->SetChoiceAction(2, [this] { skipModal->DisplayOff(); });
    }
    // The three Play methods use the engine without checking it, so this check has to come before
    // them.
    if (!Engine::Get()) return;
    PlayMainSequence();
    PlayBannerSequence();
    PlayFanfareTimer();
}

void EndingMovieSceneInit::SetTouch(bool on) {
    if (Ember::SceneToucher* toucher = GetSceneToucher()) on ? toucher->EnableTouch() : toucher->DisableTouch();
}

// Moves objects away by the distance their relative tweens travel later: player2 starts at x - 100
// and walks +100, congrats starts at y + 2000 and drops 2000, congrats2 starts at x + 2000 and
// slides back 2000. Each ends at its original place, so an offset and its tween must change
// together.
void EndingMovieSceneInit::SetUpFirstFrame() {
    SetTouch(false);
    if (skipBtn) skipBtn->SetActive(false);
    if (talkbox) talkbox->SetActive(false);
    if (congrats) congrats->localPosition.y += 2000;
    if (congrats2) {
        congrats2->localPosition.x += 2000;
        SetAlpha(congrats2, 0);
    }
    if (fadeWhite) fadeWhite->color.a = 1;
    if (player2) {
        player2->localPosition.x -= 100;
        SetAlpha(player2, 0);
    }
    for (SceneObject* letter : theEndTxts) SetAlpha(letter, 0);
}

void EndingMovieSceneInit::PlayMainSequence() {
    auto& tweens = Engine::Get()->Tweens();
    seq = tweens.NewSequence();
    Platform::Sequence& s = *seq;
    s.SetLink(*GetObject()).OnStart([this] { SetUpFirstFrame(); });
    // 0 - 2 s: the white cover fades away.
    s.AppendInterval(1.0f);
    if (fadeWhite) s.Append(tweens.Fade(*fadeWhite, 0, 0.5f)->SetEase(Ease::Linear));
    else s.AppendInterval(0.5f);
    s.AppendInterval(0.5f);
    // 2 - 2.5 s: Haru walks in.
    if (player2) {
        s.AppendCallback([this] { SetWalking(player2, true); });
        s.Append(tweens.Move(*player2, Vec3{100, 0, 0}, 0.5f)->SetRelative().SetEase(Ease::Linear));
        // Joined rather than appended, so the fade shares the half second of the walk.
        s.Join(tweens.Fade(GroupOf(*player2), 1, 0.5f)->SetEase(Ease::Linear));
        s.AppendCallback([this] { SetWalking(player2, false); });
    } else {
        s.AppendInterval(0.5f);
    }
    // 2.5 - 8.2 s: the banner drops, squashes and springs back.
    if (congrats) {
        // Drop, squash and spring take 2.0 + 0.2 + 2.0 = 4.2 s, the length of the pause in the
        // else branch. If the two differ, the confetti and the talk shift when the banner is
        // missing.
        s.Append(tweens.Move(*congrats, Vec3{0, -2000, 0}, 2.0f)->SetRelative().SetEase(Ease::InQuint));
        s.Append(tweens.Scale(*congrats, Vec3{1.1f, 0.9f, 1}, 0.2f)->SetEase(Ease::Linear));
        s.Append(tweens.Scale(*congrats, Vec3{1, 1, 1}, 2.0f)->SetEase(Ease::OutElastic));
    } else {
        s.AppendInterval(4.2f);
    }
    s.AppendInterval(1.5f);
    // 8.2 s: confetti.
    s.AppendCallback([this] {
        if (particle) particle->SetActive(true);
    });
    s.AppendInterval(3.0f);
    // 11.2 - 11.4 s: the first texts shrink away.
    if (texts) {
        s.Append(tweens.Scale(*texts, Vec3{0.7f, 0.7f, 1}, 0.2f)->SetEase(Ease::Linear));
        s.Join(tweens.Fade(GroupOf(*texts), 0, 0.2f)->SetEase(Ease::Linear));
    } else {
        s.AppendInterval(0.2f);
    }
    s.AppendInterval(1.5f);
    // 12.9 - 13.9 s: the picture comes closer for the talk.
    if (bg) {
        s.Append(tweens.Scale(*bg, Vec3{1.5f, 1.5f, 1}, 1.0f)->SetEase(Ease::OutQuint));
        s.Join(tweens.Move(*bg, Vec3{0, 600, 0}, 1.0f)->SetEase(Ease::OutQuint));
    } else {
        s.AppendInterval(1.0f);
    }
    s.AppendInterval(0.5f);
    // 14.4 s: the talk.
    s.AppendCallback([this] { StartTalk(); });
}

void EndingMovieSceneInit::PlayBannerSequence() {
    auto& tweens = Engine::Get()->Tweens();
    seq2 = tweens.NewSequence();
    // The slide runs from 6 to 7 s: it begins while the first banner is still springing back (4.7
    // to 6.7 s) and is over before the confetti at 8.2 s.
    seq2->SetLink(*GetObject()).AppendInterval(6.0f);
    if (!congrats2) return;
    seq2->Append(tweens.Move(*congrats2, Vec3{-2000, 0, 0}, 1.0f)->SetRelative().SetEase(Ease::OutExpo));
    seq2->Join(tweens.Fade(GroupOf(*congrats2), 1, 0.5f)->SetEase(Ease::Linear));
}

void EndingMovieSceneInit::PlayFanfareTimer() {
    seq3 = Engine::Get()->Tweens().NewSequence();
    // 3.5 s is one second into the first banner's drop, which lasts from 2.5 to 4.5 s.
    seq3->SetLink(*GetObject()).AppendInterval(3.5f).AppendCallback([this] { fanfareAudio.Play(); });
}

void EndingMovieSceneInit::StartTalk() {
    // Ends the block on touches that SetUpFirstFrame set.
    SetTouch(true);
    if (skipBtn) skipBtn->SetActive(true);
    if (talkbox) talkbox->SetActive(true);
    if (endingTalkWindow) {
        endingTalkWindow->UpdateTalk();
    } else {
        Platform::Log::Error("Quince : EndingMovieSceneInit > endingTalkWindow is not set");
        // Without a talk window no finish action can arrive, so the closing is started directly.
        PlayMovie2();
    }
}

void EndingMovieSceneInit::PlayMovie2() {
    Engine* engine = Engine::Get();
    if (!engine || leaving_) return;
    auto& tweens = engine->Tweens();
    // A repeated call replaces the closing already under way, so two of them never run side by
    // side.
    if (seq4) seq4->Kill();
    seq4 = tweens.NewSequence();
    Platform::Sequence& s = *seq4;
    s.SetLink(*GetObject()).AppendInterval(0.5f).AppendCallback([this] {
        if (player1) player1->localEuler = {0, -180, 0};
        SetWalking(player1, true);
        SetWalking(player2, true);
    });
    // Both walk off to the right together.
    bool first = true;
    // The first figure present is appended and the other joined, so both walk in the same 3 s;
    // appending both would take 6 s.
    for (SceneObject* player : {player1, player2}) {
        if (!player) continue;
        auto walk = tweens.Move(*player, Vec3{800, 0, 0}, 3.0f);
        walk->SetRelative().SetEase(Ease::Linear);
        first ? s.Append(walk) : s.Join(walk);
        first = false;
    }
    // With neither figure set, a pause keeps the letters at their usual time.
    if (first) s.AppendInterval(3.0f);
    s.AppendCallback([this] {
        if (player1) player1->SetActive(false);
        if (player2) player2->SetActive(false);
    });
    s.AppendInterval(1.0f);
    // The closing letters, one after another.
    for (size_t i = 0; i < theEndTxts.size(); ++i) {
        SceneObject* letter = theEndTxts[i];
        s.AppendCallback([letter] { SetAlpha(letter, 1); });
        s.AppendInterval(i + 1 < theEndTxts.size() ? 0.3f : 1.5f);
    }
    s.AppendCallback([this] { GotoClearScene(); });
}

void EndingMovieSceneInit::GotoClearScene() {
    // Skipping during the closing does not stop seq4, so its last callback may still come here
    // after the exit has begun.
    if (leaving_) return;
    leaving_ = true;
    if (Ember::SceneMover* mover = GetSceneMover()) mover->ExitToNext(kClearScene, nullptr);
}

}  // namespace Quince
