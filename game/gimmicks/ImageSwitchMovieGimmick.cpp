/*
 * Queues a picture change and a wait of one frame for each picture on a single sequence, whose
 * completion runs the callback.
 */
#include "game/gimmicks/ImageSwitchMovieGimmick.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Quince {

void ImageSwitchMovieGimmick::PlayMovie(Ember::Action then) {
    if (seq) seq->Kill();
    float rate = fps;
    if (rate <= 0) {
        if (!reportedFps_)
            Platform::Log::Error("Quince : ImageSwitchMovieGimmick [ " + GetObject()->Path() + " ] > fps が " +
                                 std::to_string(fps) + " だよ（" + std::to_string(kDefaultFps) + " で再生するよ）");
        // The error is logged once per gimmick, while the fallback rate applies on each play.
        reportedFps_ = true;
        rate = kDefaultFps;
    }
    Platform::Engine* engine = Platform::Engine::Get();
    // With nothing to show, the callback runs at once so that the caller is not left waiting.
    if (!engine || !targetImage || sprites.empty() || loops < 1) {
        Ember::Run(then);
        return;
    }
    seq = engine->Tweens().NewSequence();
    // Three pictures at 10 fps with two loops make six steps of 0.1 s, so the callback comes after
    // 0.6 s, with the last picture shown for its full time.
    for (int cycle = 0; cycle < loops; ++cycle)
        for (const std::string& picture : sprites)
            seq->AppendCallback([this, picture] { targetImage->picture = picture; }).AppendInterval(1 / rate);
    seq->OnComplete(std::move(then)).SetLink(*GetObject());
}

}  // namespace Quince
