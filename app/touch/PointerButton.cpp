/*
 * Keeps four ordered action lists, for touch, click, roll over and roll out, and runs one of them
 * from front to back on the matching pointer call. Setting a touch or click action first registers
 * the sibling movie's and audio's actions again and then the owner's, so the newest owner action
 * runs after them. The lists add up: earlier, different actions stay.
 */
#include "app/touch/PointerButton.h"

#include "app/touch/BaseTouchAudio.h"
#include "app/touch/BaseTouchMovie.h"
#include "platform/scene/SceneObject.h"

namespace Ember {
namespace {

// An action on a sibling component, found when it runs; equal for the same sibling and operation.
template <class Sibling>
BoundAction SiblingAction(Platform::SceneObject* object, Sibling* sibling, const char* operation,
                          void (Sibling::*method)()) {
    // The sibling and the operation name serve as the identity, so registering again replaces
    // instead of doubling. The lambda does nothing when the object no longer has the component.
    return BoundAction(sibling, operation, [object, method] {
        if (Sibling* s = object->GetComponent<Sibling>()) (s->*method)();
    });
}

}  // namespace

void PointerButton::Register(std::vector<BoundAction>& list, BoundAction f) {
    if (!f) return;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (*it == f) {
            // The base() of a reverse iterator lies one past its element, so next(it).base() is
            // the element itself. With [movie, F], registering movie again gives [F, movie].
            list.erase(std::next(it).base());
            break;
        }
    }
    list.push_back(std::move(f));
}

void PointerButton::RunAll(const std::vector<BoundAction>& list) {
    std::vector<BoundAction> snapshot = list;  // an action may register others
    for (const BoundAction& action : snapshot) action();
}

void PointerButton::SetTouchAction(BoundAction f) {
    // Runs even for an empty f, and also moves the movie's entries in the click, roll over and
    // roll out lists to their ends.
    if (GetComponent<BaseTouchMovie>()) SetMovieAction();
    if (GetComponent<BaseTouchAudio>()) SetAudioAction();
    Register(TouchAction, std::move(f));
}

void PointerButton::SetClickAction(BoundAction f) {
    if (GetComponent<BaseTouchMovie>()) SetMovieAction();
    if (GetComponent<BaseTouchAudio>()) SetAudioAction();
    Register(ClickAction, std::move(f));
}

void PointerButton::SetMovieAction() {
    Platform::SceneObject* o = GetObject();
    auto* movie = GetComponent<BaseTouchMovie>();
    if (!o || !movie) return;
    Register(TouchAction, SiblingAction(o, movie, "PlayPushMovie", &BaseTouchMovie::PlayPushMovie));
    Register(ClickAction, SiblingAction(o, movie, "PlayReleaseMovie", &BaseTouchMovie::PlayReleaseMovie));
    Register(RollOverAction, SiblingAction(o, movie, "PlayRollOverMovie", &BaseTouchMovie::PlayRollOverMovie));
    Register(RollOutAction, SiblingAction(o, movie, "PlayRollOutMovie", &BaseTouchMovie::PlayRollOutMovie));
}

void PointerButton::SetAudioAction() {
    Platform::SceneObject* o = GetObject();
    auto* audio = GetComponent<BaseTouchAudio>();
    if (!o || !audio) return;
    Register(TouchAction, SiblingAction(o, audio, "PlayPushAudio", &BaseTouchAudio::PlayPushAudio));
    Register(ClickAction, SiblingAction(o, audio, "PlayReleaseAudio", &BaseTouchAudio::PlayReleaseAudio));
}

}  // namespace Ember
