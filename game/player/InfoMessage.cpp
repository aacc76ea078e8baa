/*
 * Runs the notice as one tween sequence held in seq. ShowMessage notes the message's resting x in
 * homeX_, Begin sets the starting pose, and the tweens lead from there to the shown state and out
 * again. End puts the message back at homeX_ and hides it, both on completion and when a new call
 * cuts a running notice short.
 */
#include "game/player/InfoMessage.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"

namespace Quince {

using Platform::Ease;
using Platform::Vec3;

// Only a Group added here has blocksHits turned off; one already on the object keeps its own
// settings.
Platform::Group& InfoMessage::GroupOf(Platform::SceneObject& object) {
    Platform::Group* group = object.GetComponent<Platform::Group>();
    if (!group) {
        group = object.AddComponent<Platform::Group>();
        group->blocksHits = false;
    }
    return *group;
}

bool InfoMessage::IsShowing() const { return seq && seq->IsActive(); }

void InfoMessage::ShowMessage() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    if (!message || !ring1 || !ring2) {
        Platform::Log::Error("InfoMessage [ " + GetObject()->Name() + " ] > message, ring1, ring2 のどれかがないよ");
        return;
    }
    // End must run before homeX_ is read below. Otherwise a message caught mid-slide, say 120
    // units to the right, would take that spot as its resting place.
    if (IsShowing()) {
        seq->Kill();
        End();
    }
    homeX_ = message->localPosition.x;
    Platform::TweenRunner& tweens = engine->Tweens();
    auto eased = [](auto tween) {
        tween->SetEase(Ease::OutExpo);
        return tween;
    };
    Platform::Group& messageGroup = GroupOf(*message);
    Platform::Group& ring1Group = GroupOf(*ring1);
    Platform::Group& ring2Group = GroupOf(*ring2);

    Begin();
    seq = tweens.NewSequence();
    // With the constants as set: slide in 0 to 1 s, ring2 0.2 to 2.2 s, ring1 0.3 to 2.3 s, stay
    // until 6.3 s, slide out until 7.3 s.
    seq->Append(eased(tweens.MoveX(*message, homeX_, kSlideTime)))
        .Join(eased(tweens.Fade(messageGroup, 1, kSlideTime)))
        .Insert(kRing1Delay, eased(tweens.Scale(*ring1, {1, 1, 1}, kRingTime)))
        .Insert(kRing1Delay, eased(tweens.Fade(ring1Group, 0, kRingTime)))
        .Insert(kRing2Delay, eased(tweens.Scale(*ring2, {1, 1, 1}, kRingTime)))
        .Insert(kRing2Delay, eased(tweens.Fade(ring2Group, 0, kRingTime)));
    // The stay starts once the rings have rippled out.
    seq->AppendInterval(kStayTime)
        .Append(eased(tweens.MoveX(*message, homeX_ + kSlide, kSlideTime)))
        .Join(eased(tweens.Fade(messageGroup, 0, kSlideTime)))
        .SetLink(*GetObject())
        .OnComplete([this] { End(); });
}

// Needs homeX_ to be set already. The tweens name only their targets, so the values written here
// are where they start from.
void InfoMessage::Begin() {
    GroupOf(*message).alpha = 0;
    message->localPosition.x = homeX_ + kSlide;
    message->SetActive(true);
    for (Platform::SceneObject* ring : {ring1, ring2}) {
        ring->localScale = {0, 0, 0};
        GroupOf(*ring).alpha = kRingAlpha;
    }
}

// The rings are left as they are, since Begin resets their scale and alpha before the next
// showing.
void InfoMessage::End() {
    message->localPosition.x = homeX_;
    message->SetActive(false);
}

}  // namespace Quince
