#include "game/motion/DTViewerMovie.h"

#include <memory>

#include "platform/scene/SceneObject.h"
#include "platform/tween/ScreenMotion.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Group.h"

namespace Quince {

namespace {

// Sets obj active or inactive unless it has been destroyed meanwhile.
Ember::Action SetActiveLater(Platform::SceneObject* obj, bool active) {
    if (!obj) return nullptr;
    return [obj, token = obj->LifeToken(), active] {
        if (!token.expired()) obj->SetActive(active);
    };
}

// While a panel closes it still catches taps, and its controls ignore them: the tap
// that closed it, or a second one right after, reaches neither the panel nor what lies
// below it.
void SetControlsOn(Platform::SceneObject* obj, bool on) {
    if (!obj) return;
    Platform::Group* group = obj->GetComponent<Platform::Group>();
    if (!group && on) return;
    if (!group) group = obj->AddComponent<Platform::Group>();
    group->interactable = on;
}

}  // namespace

void DTViewerMovie::Show(Platform::SceneObject* obj, Ember::Action PostShow) {
    PlayMotion(showMotionTarget, std::move(PostShow));
    SetControlsOn(obj, true);
    if (obj) obj->SetActive(true);
}

void DTViewerMovie::Hide(Platform::SceneObject* obj, Ember::Action PostHide) {
    SetControlsOn(obj, false);
    PlayMotion(hideMotionTarget, [PostHide = std::move(PostHide), deactivate = SetActiveLater(obj, false),
                             controlsOn = [obj, token = obj ? obj->LifeToken() : std::weak_ptr<void>{}] {
                                 if (!token.expired()) SetControlsOn(obj, true);
                             }] {
        Ember::Run(PostHide);
        Ember::Run(deactivate);
        controlsOn();
    });
}

void DTViewerMovie::PlayMotion(DT::MotionSequenceTarget& holder, Ember::Action completion) {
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
    Platform::ScreenMotion::Mark(seq);
    seq->Play();
}

}  // namespace Quince
