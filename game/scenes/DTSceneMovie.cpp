#include "game/scenes/DTSceneMovie.h"

#include "platform/content/TypeBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void DTSceneMovie::Describe(Platform::TypeBuilder<DTSceneMovie>& type) {
    type.Field("enterFromBack", &DTSceneMovie::enterFromBack)
        .Field("enterFromNext", &DTSceneMovie::enterFromNext)
        .Field("exitToNext", &DTSceneMovie::exitToNext)
        .Field("exitToBack", &DTSceneMovie::exitToBack);
}

void DTSceneMovie::Play(DT::MotionSequenceEdit& motions, Ember::Action complete) {
    if (seq) seq->Kill();
    seq = motions.GetSequence();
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
    if (engine && engine->fast) {
        seq->Complete();
        return;
    }
    seq->Play();
}

}  // namespace Quince
