#pragma once
// Something that plays over time, a value tween or a sequence: the settings and controls
// they share. Made and advanced by a TweenRunner; callers keep the shared_ptr as handle.
#include <functional>
#include <memory>
#include <optional>

namespace Platform {

class SceneObject;

// How the cycles of a looping tween follow one another.
enum class LoopType {
    Restart,      // every cycle starts again from the beginning
    Yoyo,         // every second cycle runs backwards
    Incremental,  // every cycle continues from where the previous one ended
};

// A tween waits its delay, plays one or more cycles, and ends by completing (end state,
// completion action) or by being killed (it stays where it is). Its handle stays safe to
// use after it has ended; the controls then do nothing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Action = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings: give them before the tween starts or is added to a sequence ----

    // Seconds to wait before the first cycle.
    Tween& SetDelay(float seconds);
    // Number of cycles (-1 endless; an endless tween never completes by itself).
    Tween& SetLoops(int cycles, LoopType type = LoopType::Restart);
    // Advance with the unscaled clock, so a paused or slowed game time does not hold it.
    Tween& SetUnscaled(bool unscaled = true);
    // Ties the tween to an object: once the object is destroyed the tween is killed
    // silently. None of its callbacks runs after that, whatever ends it (its own end,
    // Complete, Kill(true), TweenRunner::KillAll(true)); inside a sequence it is skipped.
    Tween& SetLink(const SceneObject& object);
    // The actions replace any earlier one. Start runs when the first cycle begins (after
    // the delay), update after every step of time, complete once when the last cycle ends.
    Tween& OnStart(Action action);
    Tween& OnUpdate(Action action);
    Tween& OnComplete(Action action);

    // ---- control: only the outermost tween is controlled; a tween inside a sequence
    // follows its sequence and ignores these (with a warning) ----

    void Play();
    void Pause();
    // Back to the beginning and playing (values of the first cycle restored, delay
    // waited again). An ended tween stays ended.
    void Restart();
    // Moves to the position (seconds after the delay, across cycles) as if played there;
    // reaching the end completes the tween. runCallbacks false skips the callbacks passed;
    // going back to an earlier position runs none.
    void Goto(float position, bool runCallbacks = true);
    // Jumps to the end state, runs the callbacks passed on the way in order (unless told
    // not to) and the completion action exactly once. An endless tween goes to the end of
    // its current cycle and stops without completion. Called from one of the tween's own
    // callbacks, the jump happens as soon as that callback returns.
    void Complete(bool runCallbacks = true);
    // Stops where it is, without completion; Kill(true) completes first.
    void Kill(bool complete = false);

    // True when everything this tween changes sits on objects not shown now (inactive
    // in the hierarchy) and it runs no actions: playing, it changes nothing on screen.
    virtual bool MovesOnlyHidden() const { return false; }

    bool IsActive() const;    // not yet completed or killed
    bool IsPlaying() const;   // active and not paused
    bool IsComplete() const { return complete_; }
    bool HasStarted() const { return started_; }  // its first cycle has begun
    // Seconds of one cycle, without the delay.
    float Duration() const { return static_cast<float>(CycleDuration()); }
    float Delay() const { return static_cast<float>(delay_); }
    int Loops() const { return loops_; }
    // Seconds played after the delay, across cycles.
    float Position() const;
    int CompletedLoops() const;

protected:
    Tween() = default;

    // Seconds of one cycle.
    virtual double CycleDuration() const = 0;
    // Called once, when the tween first plays: capture start values.
    virtual void Startup() = 0;
    // Plays one cycle from playhead `from` to `to` (seconds inside the cycle, going
    // backwards on the return of a yoyo). `fromIncluded`: callbacks exactly at `from`
    // have not run yet.
    virtual void RenderSpan(double from, double to, bool runCallbacks, bool fromIncluded) = 0;
    // Puts everything at its state at the playhead without any callbacks (rewinds).
    virtual void RenderReset(double playhead) = 0;

    // Cycles of this tween's own incremental loops plus those handed down by the sequence
    // it is in, counted in its own runs: how far the values are shifted.
    int IncrementIndex() const;
    // False once the outermost tween has ended or lost its object: renders stop at once.
    bool Alive() const;
    const Tween* Root() const;
    bool IsRoot() const { return parent_ == nullptr; }
    void Invoke(const Action& action);
    bool HasActions() const { return onStart_ || onUpdate_ || onComplete_; }

private:
    friend class Sequence;
    friend class TweenRunner;

    struct Command {
        enum Kind { Move, Complete, Restart } kind;
        double target = 0;
        bool runCallbacks = true;
    };

    // Runner side.
    void Advance(double deltaTime);
    bool LinkLost() const;
    bool IsLinkedTo(const std::weak_ptr<void>& token) const;
    bool Unscaled() const { return unscaled_; }

    // Runs a command now, or after the current render when asked from inside one.
    void Perform(Command command);
    void Execute(const Command& command);
    void CompleteNow(bool runCallbacks);
    void RestartNow();

    // The playhead moves to `target` seconds after the delay.
    void MoveTo(double target, bool runCallbacks);
    void MoveForward(int cycle, double local, bool runCallbacks);
    void MoveInstant(double target, bool runCallbacks);
    void Span(double fromLocal, double toLocal, bool runCallbacks);
    void EnterNextCycle();
    void Finish(bool runCallbacks);
    void EndWithoutCompletion();

    double LoopsDuration() const;  // all cycles; only meaningful for finite loops
    double Played() const;         // seconds after the delay, across cycles
    double Playhead(int cycle, double local) const;
    bool Endless() const { return loops_ < 0; }
    int RunsPerCycleOfParent() const;

protected:
    // The object whose life bounds the tween (set by the object builders), besides the link.
    std::weak_ptr<void> target_;
    bool hasTarget_ = false;

private:
    double delay_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool unscaled_ = false;
    std::weak_ptr<void> link_;
    bool hasLink_ = false;
    Action onStart_, onUpdate_, onComplete_;

    Tween* parent_ = nullptr;  // the sequence this tween is in; it owns this tween
    int parentOffset_ = 0;     // increment index handed down by the parent
    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    bool edgePending_ = false;  // callbacks at the current playhead have not run yet
    double elapsed_ = 0;        // seconds advanced, delay included
    int cycle_ = 0;
    double local_ = 0;          // seconds into the current cycle
    int rendering_ = 0;         // depth of renders under way on this (outermost) tween
    std::optional<Command> pending_;
};

}  // namespace Platform
