/*
 * Plays the rat movie by queueing picture changes, sounds and pauses on one tween sequence.
 * PlayMovie shows the message and first frame at once, and the sequence then drives ShowFrame
 * until it hides the image and runs the completion action.
 */
#include "game/gimmicks/RatMovieGimmick.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Quince {

void RatMovieGimmick::DoInit() {
    BindAudio(bikkuriAudio);
    BindAudio(mouseAudio);
}

void RatMovieGimmick::ShowFrame(int frame) {
    if (!image) return;
    // A frame outside the list leaves the last picture standing and is logged once per object, so
    // a short list does not stop the movie.
    if (frame < 0 || frame >= static_cast<int>(sprites.size())) {
        if (!reportedFrames_)
            Platform::Log::Error("Quince : RatMovieGimmick [ " + GetObject()->Path() + " ] > sprites が " +
                                 std::to_string(sprites.size()) + " 枚しかないよ（6 枚のはず）");
        reportedFrames_ = true;
        return;
    }
    image->picture = sprites[frame];
}

void RatMovieGimmick::SetImageShown(bool shown) const {
    if (image && image->GetObject()) image->GetObject()->SetActive(shown);
}

void RatMovieGimmick::PlayMovie(Ember::Action then) {
    if (seq) seq->Kill();
    ShowMessage(message);
    ShowFrame(0);
    SetImageShown(true);
    Platform::Engine* engine = Platform::Engine::Get();
    // Without an engine there is no sequence to complete, so the action runs here; otherwise
    // whoever waits for the end would wait forever.
    if (!engine) {
        SetImageShown(false);
        Ember::Run(then);
        return;
    }
    seq = engine->Tweens().NewSequence();
    // Thirteen steps of 0.1 s end on frame 0 (12 % 2), so the startled frame comes at 1.3 s and
    // the closing frames start at 2.1 s.
    for (int i = 0; i < kNibbleFrames; ++i)
        seq->AppendCallback([this, frame = i % 2] { ShowFrame(frame); }).AppendInterval(kFrameTime);
    seq->AppendCallback([this] {
        ShowFrame(kStartledFrame);
        if (bikkuri) bikkuri->SetActive(true);
        PlayIfSet(bikkuriAudio);
    });
    seq->AppendInterval(kStartledHold);
    seq->AppendCallback([this] {
        if (bikkuri) bikkuri->SetActive(false);
        PlayIfSet(mouseAudio);
    });
    for (int i = 0; i < kClosingFrames; ++i)
        seq->AppendCallback([this, frame = kFirstClosingFrame + i] { ShowFrame(frame); }).AppendInterval(kFrameTime);
    seq->AppendCallback([this] { SetImageShown(false); });
    seq->OnComplete(std::move(then)).SetLink(*GetObject());
}

}  // namespace Quince
