/*
 * Builds a one-shot timer from an interval and a callback on the engine's tween system.
 */
#include "game/gimmicks/DelayedCall.h"

#include "platform/engine/Engine.h"
#include "platform/tween/Sequence.h"

namespace Quince {

std::shared_ptr<Platform::Sequence> DelayedCall::After(const Platform::SceneObject& link, float seconds,
                                                       Ember::Action action) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) {
        Ember::Run(action);
        return nullptr;
    }
    // The caller can keep the returned sequence to end a pending wait, as GridDrawerGimmick does
    // before it starts another.
    std::shared_ptr<Platform::Sequence> sequence = engine->Tweens().NewSequence();
    sequence->AppendInterval(seconds).AppendCallback(std::move(action)).SetLink(link);
    return sequence;
}

}  // namespace Quince
