/*
 * Builds tweens out of getter and setter lambdas and steps them once a frame. A factory passes its
 * lambdas to To, which puts the tween into tweens_, and then to Bound, which ties it to the object
 * whose life it depends on. Update walks a copy of tweens_, while the kill and count methods walk
 * the fresh list that Outermost returns, so actions may change tweens_ during these walks. Ended
 * tweens stay in tweens_ until the end of the next Update, hence the filter on active_ wherever
 * the list is read.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Group.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform {

namespace {

// Hands the same tween back so that a factory can bind and return it in one expression. A null
// object leaves the tween without a target.
template <class T>
std::shared_ptr<PropertyTween<T>> Bound(std::shared_ptr<PropertyTween<T>> tween, const SceneObject* object) {
    if (object) tween->SetTarget(*object);
    return tween;
}

}  // namespace

TweenRunner::~TweenRunner() { KillAll(false); }

std::shared_ptr<Sequence> TweenRunner::NewSequence() { return Add(std::make_shared<Sequence>()); }

// ---- object tweens ----

std::shared_ptr<PropertyTween<Vec3>> TweenRunner::Move(SceneObject& object, Vec3 to, float duration) {
    // The lambdas keep this raw pointer long after the call. The target set by Bound guards it:
    // ValueTween::ApplyAt returns before the setter runs once the object is gone.
    SceneObject* o = &object;
    return Bound(To<Vec3>([o] { return o->localPosition; }, [o](Vec3 v) { o->localPosition = v; }, to, duration),
                 o);
}

std::shared_ptr<PropertyTween<float>> TweenRunner::MoveX(SceneObject& object, float x, float duration) {
    SceneObject* o = &object;
    // Touches x alone, so a MoveY on the same object can run beside it, whereas Move writes the
    // whole vector and would overwrite both.
    return Bound(To<float>([o] { return o->localPosition.x; }, [o](float v) { o->localPosition.x = v; }, x,
                           duration),
                 o);
}

std::shared_ptr<PropertyTween<float>> TweenRunner::MoveY(SceneObject& object, float y, float duration) {
    SceneObject* o = &object;
    return Bound(To<float>([o] { return o->localPosition.y; }, [o](float v) { o->localPosition.y = v; }, y,
                           duration),
                 o);
}

std::shared_ptr<PropertyTween<Vec3>> TweenRunner::MoveWorld(SceneObject& object, Vec3 to, float duration) {
    SceneObject* o = &object;
    return Bound(To<Vec3>([o] { return o->WorldPosition(); }, [o](Vec3 v) { o->SetWorldPosition(v); }, to,
                          duration),
                 o);
}

std::shared_ptr<PropertyTween<Vec3>> TweenRunner::Rotate(SceneObject& object, Vec3 euler, float duration) {
    SceneObject* o = &object;
    return Bound(To<Vec3>([o] { return o->localEuler; }, [o](Vec3 v) { o->localEuler = v; }, euler, duration), o);
}

std::shared_ptr<PropertyTween<Vec3>> TweenRunner::Scale(SceneObject& object, Vec3 to, float duration) {
    SceneObject* o = &object;
    return Bound(To<Vec3>([o] { return o->localScale; }, [o](Vec3 v) { o->localScale = v; }, to, duration), o);
}

std::shared_ptr<PropertyTween<Vec2>> TweenRunner::Size(SceneObject& object, Vec2 to, float duration) {
    SceneObject* o = &object;
    return Bound(To<Vec2>([o] { return o->rectSize; }, [o](Vec2 v) { o->rectSize = v; }, to, duration), o);
}

// ---- component tweens ----

std::shared_ptr<PropertyTween<float>> TweenRunner::Fade(Group& group, float alpha, float duration) {
    Group* g = &group;
    return Bound(To<float>([g] { return g->alpha; }, [g](float v) { g->alpha = v; }, alpha, duration),
                 g->GetObject());
}

std::shared_ptr<PropertyTween<float>> TweenRunner::Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    // Leaves red, green and blue as they are. A Tint running at the same time writes alpha too, so
    // the later of the two in a frame wins.
    return Bound(To<float>([g] { return g->color.a; }, [g](float v) { g->color.a = v; }, alpha, duration),
                 g->GetObject());
}

std::shared_ptr<PropertyTween<Color>> TweenRunner::Tint(Graphic& graphic, Color to, float duration) {
    Graphic* g = &graphic;
    return Bound(To<Color>([g] { return g->color; }, [g](Color v) { g->color = v; }, to, duration),
                 g->GetObject());
}

std::shared_ptr<PropertyTween<float>> TweenRunner::Fill(Image& image, float amount, float duration) {
    Image* i = &image;
    return Bound(To<float>([i] { return i->fillAmount; }, [i](float v) { i->fillAmount = v; }, amount, duration),
                 i->GetObject());
}

std::shared_ptr<PropertyTween<float>> TweenRunner::Reveal(Text& text, float duration) {
    Text* t = &text;
    // Starts from a constant 0, not from visibleCharacters, whose -1 means that all letters show.
    auto reveal = To<float>([] { return 0.0f; },
                            [t](float shown) {
                                const int letters = t->LetterCount();
                                // The cast drops the fraction: with 10 letters, 0.37 gives 3.7 and
                                // shows 3, so the last letter appears when shown reaches 1. The
                                // clamp keeps the count from going negative, since -1 would show
                                // the whole text.
                                t->visibleCharacters = std::clamp(static_cast<int>(shown * letters), 0, letters);
                            },
                            1.0f, duration);
    reveal->SetEase(Ease::Linear);
    return Bound(reveal, t->GetObject());
}

// ---- running ----

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    // Actions may push into tweens_ and so invalidate its iterators. The copy also holds a
    // reference to each tween while its actions run, and leaves out tweens made in this pass.
    updating_ = tweens_;
    for (const auto& tween : updating_) {
        // Tested at each turn because an action earlier in the pass may have ended a tween that is
        // still in the copy.
        if (!tween->IsRoot() || !tween->active_) continue;
        // Comes before Advance, so a tween that lost its object ends without moving or completing.
        if (tween->LinkLost()) {
            tween->Kill(false);
            continue;
        }
        tween->Advance(tween->Unscaled() ? unscaledDeltaTime : deltaTime);
    }
    updating_.clear();
    // The one place where tweens leave the list. It has to follow the loop, since actions in the
    // loop decide which tweens have ended.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsRoot() || !tween->active_; });
}

void TweenRunner::KillAll(bool complete) {
    // The list is taken before the first Kill, so tweens that completions add are not in it and
    // live on.
    for (const auto& tween : Outermost()) tween->Kill(complete);
}

int TweenRunner::KillTweensOf(const SceneObject& object, bool complete) {
    const std::weak_ptr<void> token = object.LifeToken();
    int killed = 0;
    for (const auto& tween : Outermost()) {
        if (!tween->IsLinkedTo(token)) continue;
        tween->Kill(complete);
        // Counts outermost tweens: a matching sequence adds one, however many tweens it holds.
        ++killed;
    }
    return killed;
}

int TweenRunner::ActiveCount() const { return static_cast<int>(Outermost().size()); }

int TweenRunner::FiniteActiveCount() const {
    int finite = 0;
    for (const auto& tween : Outermost())
        if (tween->Loops() >= 0) ++finite;
    return finite;
}

int TweenRunner::PlayingCount() const {
    int playing = 0;
    for (const auto& tween : Outermost())
        if (tween->IsPlaying() && !tween->MovesOnlyHidden()) ++playing;
    return playing;
}

// Returns shared pointers in a new vector, so callers can kill tweens or run actions while walking
// it.
std::vector<std::shared_ptr<Tween>> TweenRunner::Outermost() const {
    std::vector<std::shared_ptr<Tween>> running;
    for (const auto& tween : tweens_)
        if (tween->IsRoot() && tween->active_) running.push_back(tween);
    return running;
}

}  // namespace Platform
