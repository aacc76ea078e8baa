/*
 * Animates one look with two independent sequences: stateSeq_ turns the object for the refusal,
 * walkSeq_ moves it up and down for walking. They touch different values, rotation and position,
 * so both can run at once. Awake records the resting pose that both start from and return to, so
 * it has to run before either is started.
 */
#include "game/player/LookAnimator.h"

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

namespace Quince {

void LookAnimator::Awake() {
    restPosition_ = GetObject()->localPosition;
    restEuler_ = GetObject()->localEuler;
}

void LookAnimator::Play(const std::string& state) {
    if (state == kRefuse) {
        PlayRefuse();
        return;
    }
    LogUnknown("state " + state);
}

void LookAnimator::SetBool(const std::string& parameter, bool value) {
    if (parameter != kIsWalking) {
        LogUnknown("parameter " + parameter);
        return;
    }
    // A repeated value changes nothing, so calling with true again does not restart the bob.
    if (value == walking_) return;
    value ? StartWalking() : StopWalking();
}

bool LookAnimator::GetBool(const std::string& parameter) const { return parameter == kIsWalking && walking_; }

bool LookAnimator::IsPlaying() const { return stateSeq_ && stateSeq_->IsActive(); }

void LookAnimator::PlayRefuse() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    // A shake cut off midway leaves the look tilted, so the rotation is put back before the new
    // one starts.
    if (stateSeq_) stateSeq_->Kill();
    Platform::SceneObject& look = *GetObject();
    look.localEuler = restEuler_;
    auto turn = [&](float degrees, float seconds) {
        auto tween = engine->Tweens().Rotate(look, restEuler_ + Platform::Vec3{0, 0, degrees}, seconds);
        tween->SetEase(Platform::Ease::InOutSine);
        return tween;
    };
    // The four turns take 1 + 2 + 2 + 1 = 6 steps. With shakeTime 0.6 a step is 0.1 s; the middle
    // turns get two because they cross from one side to the other, 16 degrees at shakeAngle 8.
    const float step = shakeTime / 6;
    stateSeq_ = engine->Tweens().NewSequence();
    stateSeq_->Append(turn(shakeAngle, step))
        .Append(turn(-shakeAngle, step * 2))
        .Append(turn(shakeAngle, step * 2))
        .Append(turn(0, step))
        .SetLink(look);
}

void LookAnimator::StartWalking() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    // Set only once the engine is known, so a call that failed without one can be repeated.
    walking_ = true;
    Platform::SceneObject& look = *GetObject();
    look.localPosition = restPosition_;
    auto up = engine->Tweens().MoveY(look, restPosition_.y + bobHeight, bobTime);
    up->SetEase(Platform::Ease::OutQuad);
    walkSeq_ = engine->Tweens().NewSequence();
    // Only the way up is built; Yoyo plays it backwards for the way down, and -1 repeats it until
    // the sequence is killed.
    walkSeq_->Append(up).SetLoops(-1, Platform::LoopType::Yoyo).SetLink(look);
}

void LookAnimator::StopWalking() {
    walking_ = false;
    if (walkSeq_) walkSeq_->Kill();
    walkSeq_.reset();
    // Killing the bob leaves the look at whatever height it had reached.
    GetObject()->localPosition = restPosition_;
}

// One flag serves states and parameters alike, so the first unknown name silences all later ones.
void LookAnimator::LogUnknown(const std::string& what) {
    if (loggedUnknown_) return;
    loggedUnknown_ = true;
    Platform::Log::Warning("LookAnimator [ " + GetObject()->Name() + " ] > 知らない " + what + " だよ");
}

}  // namespace Quince
