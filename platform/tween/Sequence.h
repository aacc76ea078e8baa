#pragma once
// A timeline of tweens, waits and callbacks that plays as one tween; also the game's timer
// ("wait, then do" is an interval followed by a callback).
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace Platform {

// Steps are appended one after another, joined to run together, or inserted at a time.
// Sequences nest and loop; a yoyo plays the whole timeline backwards, callbacks included.
class Sequence final : public Tween {
public:
    Sequence() = default;

    // Steps can only be added before the sequence starts; each tween is added once, with
    // its settings already given (its delay waits inside the sequence; an endless tween
    // plays once there). A tween added here is no longer run on its own.

    // After everything placed so far.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // At the start of the step placed last (tween, interval or callback), so both run together.
    Sequence& Join(std::shared_ptr<Tween> tween);
    // At `time` seconds from the start of the sequence.
    Sequence& Insert(float time, std::shared_ptr<Tween> tween);
    // The same for a tween reached through its settings chain, as in
    // Append(runner.Move(...)->SetEase(Ease::OutBack)). It must be one a runner made.
    Sequence& Append(Tween& tween) { return Append(tween.weak_from_this().lock()); }
    Sequence& Join(Tween& tween) { return Join(tween.weak_from_this().lock()); }
    Sequence& Insert(float time, Tween& tween) { return Insert(time, tween.weak_from_this().lock()); }
    // A wait after everything placed so far.
    Sequence& AppendInterval(float seconds);
    // A wait before everything placed so far (which all moves later).
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Action action);
    Sequence& InsertCallback(float time, Action action);

    // The settings of Tween, returning this kind so that calls chain in any order.
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int cycles, LoopType type = LoopType::Restart) {
        Tween::SetLoops(cycles, type);
        return *this;
    }
    Sequence& SetUnscaled(bool unscaled = true) { Tween::SetUnscaled(unscaled); return *this; }
    Sequence& SetLink(const SceneObject& object) { Tween::SetLink(object); return *this; }
    Sequence& OnStart(Action action) { Tween::OnStart(std::move(action)); return *this; }
    Sequence& OnUpdate(Action action) { Tween::OnUpdate(std::move(action)); return *this; }
    Sequence& OnComplete(Action action) { Tween::OnComplete(std::move(action)); return *this; }

    // Every step is a tween that moves only hidden objects (intervals aside), and no callbacks.
    bool MovesOnlyHidden() const override;

private:
    // A tween or a callback at a time on the timeline.
    struct Step {
        double time;
        std::shared_ptr<Tween> tween;
        Action callback;
    };

    double CycleDuration() const override { return length_; }
    void Startup() override {}
    void RenderSpan(double from, double to, bool runCallbacks, bool fromIncluded) override;
    void RenderReset(double playhead) override;

    bool CanAdd(const std::shared_ptr<Tween>& tween) const;
    bool Adopt(const std::shared_ptr<Tween>& tween);
    void Place(double time, std::shared_ptr<Tween> tween, Action callback);
    void RenderForward(Step& step, double from, double to, bool runCallbacks, bool fromIncluded);
    void RenderBackward(Step& step, double from, double to, bool runCallbacks, bool fromIncluded);
    void MoveChild(Tween& child, double target, bool runCallbacks);
    double StartOf(const Step& step) const;
    double EndOf(const Step& step) const;

    std::vector<Step> steps_;  // by time, then in the order placed
    double length_ = 0;
    double lastStart_ = 0;     // where Join places
};

}  // namespace Platform
