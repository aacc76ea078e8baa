/*
 * Plays one of four edited motion sequences as a scene's transition and hands the caller's action
 * to it as the completion. The four overrides share Play, and seq holds the latest movie so that a
 * new one can stop it.
 */
#include "game/scenes/DTSceneMovie.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void DTSceneMovie::Describe(Platform::TypeBuilder<DTSceneMovie>& type) {
    type.About("A scene transition made of four edited motion sequences, one per way of entering and leaving.")
        .Field("enterFromBack", &DTSceneMovie::enterFromBack, "played when the scene is entered coming back")
        .Field("enterFromNext", &DTSceneMovie::enterFromNext, "played when the scene is entered going forward")
        .Field("exitToNext", &DTSceneMovie::exitToNext, "played when the scene is left going forward")
        .Field("exitToBack", &DTSceneMovie::exitToBack, "played when the scene is left going back");
}

void DTSceneMovie::Play(DT::MotionSequenceEdit& motions, Ember::Action complete) {
    if (seq) seq->Kill();
    seq = motions.GetSequence();
    // With no sequence to play, the action runs at once, so the caller is not left waiting.
    if (!seq) {
        Ember::Run(complete);
        return;
    }
    if (seq->Loops() < 0) {
        Platform::Log::Error("DTSceneMovie [ " + motions.motionSeq.motionLabel +
                             " ] > 終わらないループなので一回だけ再生するよ");
        seq->SetLoops(1);
    }
    seq->OnComplete(std::move(complete));
    seq->SetLink(*GetObject());
    Platform::Engine* engine = Platform::Engine::Get();
    // Fast mode jumps to the end. The completion is attached beforehand, so the action still runs.
    if (engine && engine->fast) {
        seq->Complete();
        return;
    }
    seq->Play();
}

}  // namespace Quince
