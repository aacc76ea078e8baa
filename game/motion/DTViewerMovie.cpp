/*
 * Animates a panel in or out and runs a completion when the motion ends. Show and Hide both hand
 * their completion to Start, which finishes the previous sequence before it builds the next.
 */
#include "game/motion/DTViewerMovie.h"

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

namespace {

// Sets obj active or inactive unless it has been destroyed meanwhile.
Ember::Action SetActiveLater(Platform::SceneObject* obj, bool active) {
    if (!obj) return nullptr;
    return [obj, token = obj->LifeToken(), active] {
        if (!token.expired()) obj->SetActive(active);
    };
}

}  // namespace

void DTViewerMovie::Show(Platform::SceneObject* obj, Ember::Action PostShow) {
    // Start must come before the activation: finishing a Hide still running makes the panel
    // inactive, and SetActive(true) then has the last word.
    Start(showMotionTarget, std::move(PostShow));
    if (obj) obj->SetActive(true);
}

void DTViewerMovie::Hide(Platform::SceneObject* obj, Ember::Action PostHide) {
    Start(hideMotionTarget, [PostHide = std::move(PostHide), deactivate = SetActiveLater(obj, false)] {
        // PostHide runs first, so it still finds the panel as the animation left it, before the
        // deactivation.
        Ember::Run(PostHide);
        Ember::Run(deactivate);
    });
}

void DTViewerMovie::Start(DT::MotionSequenceTarget& holder, Ember::Action completion) {
    if (seq) seq->Complete();
    seq = nullptr;
    holder.ApplyConfig();
    holder.SetTargetsToNull(GetObject());
    seq = holder.GetSequence();
    if (!seq) {  // nothing can animate: the panel changes at once
        Ember::Run(completion);
        return;
    }
    seq->OnComplete(std::move(completion));
    seq->SetLink(*GetObject());
    seq->Play();
}

}  // namespace Quince
