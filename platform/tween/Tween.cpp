/*
 * Keeps the time of a tween and turns requests to move it into spans of single cycles. Ticks and
 * most controls become commands that Perform runs one at a time on the outermost tween; MoveTo
 * then starts the tween if needed, splits the target into a cycle and seconds within it, and has
 * the derived kind render each span. The position lives in cycle_ and local_, elapsed_ adds the
 * delay, and edgePending_ tells whether callbacks at the playhead are still owed. Callbacks can
 * end the tween at any point, so Alive is checked before going on.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

namespace {

constexpr const char* kNestedControlNote =
    "Tween : a tween inside a sequence follows its sequence; control the sequence instead";

// Compares the control blocks, which still works after the object is gone, when lock would give
// null for both.
bool SameOwner(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

// ---- settings ----

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0, static_cast<double>(seconds));
    return *this;
}

Tween& Tween::SetLoops(int cycles, LoopType type) {
    loops_ = cycles < 0 ? -1 : std::max(cycles, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetLink(const SceneObject& object) {
    link_ = object.LifeToken();
    // A separate flag, because an empty weak_ptr also reports itself expired and would make every
    // unlinked tween look lost.
    hasLink_ = true;
    return *this;
}

Tween& Tween::OnStart(Action action) {
    onStart_ = std::move(action);
    return *this;
}

Tween& Tween::OnUpdate(Action action) {
    onUpdate_ = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete_ = std::move(action);
    return *this;
}

// ---- control ----

void Tween::Play() {
    if (!IsRoot()) return Log::Warning(kNestedControlNote);
    playing_ = true;
}

void Tween::Pause() {
    if (!IsRoot()) return Log::Warning(kNestedControlNote);
    playing_ = false;
}

void Tween::Restart() { Perform({Command::Restart}); }

void Tween::Goto(float position, bool runCallbacks) {
    Perform({Command::Move, std::max(0.0, static_cast<double>(position)), runCallbacks});
}

void Tween::Complete(bool runCallbacks) { Perform({Command::Complete, 0, runCallbacks}); }

void Tween::Kill(bool complete) {
    if (!IsRoot()) return Log::Warning(kNestedControlNote);
    if (!active_) return;
    if (complete) return Complete();
    // Takes effect at once, even inside a callback, without waiting in pending_; the render under
    // way stops at its next Alive check.
    EndWithoutCompletion();
}

bool Tween::IsActive() const { return Alive(); }

bool Tween::IsPlaying() const {
    const Tween* root = Root();
    return root->active_ && root->playing_;
}

float Tween::Position() const { return static_cast<float>(Played()); }

// cycle_ stays on the last index when the tween completes, so 3 finished loops would otherwise
// read as 2.
int Tween::CompletedLoops() const { return complete_ ? loops_ : cycle_; }

// ---- helpers for the kinds of tween ----

int Tween::IncrementIndex() const {
    const int own = loopType_ == LoopType::Incremental ? cycle_ : 0;
    // With 3 incremental loops, in its second own cycle (1) and the third cycle of an incremental
    // sequence (2), a tween is shifted 2 * 3 + 1 = 7 times.
    return parentOffset_ * RunsPerCycleOfParent() + own;
}

int Tween::RunsPerCycleOfParent() const {
    switch (loopType_) {
        case LoopType::Incremental: return loops_;
        // An even number of yoyo cycles ends where it began and adds no shift; an odd number ends
        // one run further on.
        case LoopType::Yoyo: return loops_ % 2;
        case LoopType::Restart: return 1;
    }
    return 1;
}

bool Tween::Alive() const {
    const Tween* root = Root();
    return root->active_ && !root->LinkLost();
}

const Tween* Tween::Root() const {
    const Tween* tween = this;
    while (tween->parent_) tween = tween->parent_;
    return tween;
}

void Tween::Invoke(const Action& action) {
    if (!action) return;
    Action call = action;  // the action may replace itself while it runs
    call();
}

// ---- runner side ----

void Tween::Advance(double deltaTime) {
    if (!active_ || !playing_) return;
    elapsed_ += deltaTime;
    if (elapsed_ < delay_) return;
    // Time beyond the delay is not lost: with a delay of 0.5, two ticks of 0.3 move the tween to
    // 0.1.
    Perform({Command::Move, elapsed_ - delay_, true});
}

bool Tween::LinkLost() const {
    return (hasLink_ && link_.expired()) || (hasTarget_ && target_.expired());
}

bool Tween::IsLinkedTo(const std::weak_ptr<void>& token) const {
    return (hasLink_ && SameOwner(link_, token)) || (hasTarget_ && SameOwner(target_, token));
}

// ---- commands ----

void Tween::Perform(Command command) {
    if (!IsRoot()) return Log::Warning(kNestedControlNote);
    if (!active_) return;
    if (rendering_ > 0) {  // asked from one of its own callbacks: run once the render is over
        // Only one command is held, so a later request from the same render replaces the earlier
        // one.
        pending_ = command;
        return;
    }
    // A callback may drop the last outside handle; this one keeps the tween alive until the loop
    // is done.
    auto keepAlive = weak_from_this().lock();
    std::optional<Command> next = command;
    while (next && active_ && !LinkLost()) {
        pending_.reset();
        ++rendering_;
        Execute(*next);
        --rendering_;
        next = std::exchange(pending_, std::nullopt);
    }
    // Its object is gone (before or during the command): it ends where it is, and
    // no completion or other callback of it runs, whoever asked.
    if (active_ && LinkLost()) EndWithoutCompletion();
}

void Tween::Execute(const Command& command) {
    switch (command.kind) {
        case Command::Move: {
            const bool back = started_ && command.target < Played();
            // Keeps the clock in step with the jump, so the next tick goes on from there: with a
            // delay of 1, Goto(2) sets 3.
            elapsed_ = delay_ + command.target;
            MoveTo(command.target, command.runCallbacks && !back);
            break;
        }
        case Command::Complete: CompleteNow(command.runCallbacks); break;
        case Command::Restart: RestartNow(); break;
    }
}

void Tween::CompleteNow(bool runCallbacks) {
    if (!Endless()) return MoveTo(LoopsDuration(), runCallbacks);
    if (!started_) MoveTo(0, runCallbacks);
    // An endless tween of zero length has become a single cycle and finished inside MoveTo, so it
    // stops here.
    if (!Alive()) return;
    if (CycleDuration() > 0) Span(local_, CycleDuration(), runCallbacks);
    if (Alive()) EndWithoutCompletion();
}

void Tween::RestartNow() {
    elapsed_ = 0;
    playing_ = true;
    complete_ = false;
    // started_ stays set, so a restart neither captures the start values again nor repeats the
    // start action. Before the first start only the delay begins anew.
    if (!started_) return;
    cycle_ = 0;
    local_ = 0;
    RenderReset(Playhead(0, 0));
    edgePending_ = true;
}

// ---- the playhead ----

void Tween::MoveTo(double target, bool runCallbacks) {
    if (!started_) {
        if (target < 0) return;  // a rewind never starts a tween
        started_ = true;
        edgePending_ = true;
        if (Endless() && CycleDuration() <= 0) {
            Log::Warning("Tween : an endless loop of zero length plays once");
            loops_ = 1;
        }
        Startup();
        // The outermost tween's start action runs even in a move without callbacks; a nested one
        // is skipped with the rest.
        if (onStart_ && (runCallbacks || IsRoot())) {
            Invoke(onStart_);
            if (!Alive()) return;
        }
    }
    const double cycleLength = CycleDuration();
    if (cycleLength <= 0) return MoveInstant(target, runCallbacks);

    const bool toEnd = !Endless() && target >= LoopsDuration();
    if (toEnd && complete_) return;
    // With 3 cycles of 2 seconds, a target of 5 gives cycle 2 and local 1. The end at 6 stays in
    // cycle 2 with local 2, not at the start of a fourth cycle.
    int cycle = loops_ - 1;
    double local = cycleLength;
    if (!toEnd) {
        target = std::max(target, 0.0);
        cycle = static_cast<int>(std::floor(target / cycleLength));
        local = std::clamp(target - cycle * cycleLength, 0.0, cycleLength);
    }
    if (cycle < cycle_) {  // back into an earlier cycle: a rewind, whatever was asked
        cycle_ = cycle;
        local_ = local;
        complete_ = false;
        RenderReset(Playhead(cycle, local));
        edgePending_ = true;
        return;
    }
    // A move back within the current cycle also comes here and becomes a backward span, which is
    // how a yoyo sequence returns its children.
    MoveForward(cycle, local, runCallbacks);
    if (!Alive()) return;
    if (onUpdate_ && runCallbacks) {
        Invoke(onUpdate_);
        if (!Alive()) return;
    }
    if (toEnd) Finish(runCallbacks);
    else complete_ = false;
}

void Tween::MoveForward(int cycle, double local, bool runCallbacks) {
    while (cycle_ < cycle) {
        // From 0.8 in cycle 0 to 0.3 in cycle 2, with cycles of 1 second, the spans are 0.8 to 1,
        // 0 to 1 and 0 to 0.3, so no callback on the way is missed.
        Span(local_, CycleDuration(), runCallbacks);
        if (!Alive()) return;
        EnterNextCycle();
        if (!Alive()) return;
    }
    Span(local_, local, runCallbacks);
}

// Zero-length cycles: a move to any later time plays all of them at once.
void Tween::MoveInstant(double target, bool runCallbacks) {
    if (target < 0) {
        if (!complete_) return;
        cycle_ = 0;
        complete_ = false;
        // The playhead lies before zero because nested zero-length tweens rewind only on a
        // negative target.
        RenderReset(-1);
        edgePending_ = true;
        return;
    }
    if (complete_) return;
    for (;;) {
        RenderSpan(0, 0, runCallbacks, true);
        edgePending_ = !runCallbacks;
        if (!Alive()) return;
        if (cycle_ + 1 >= loops_) break;
        ++cycle_;
    }
    if (onUpdate_ && runCallbacks) {
        Invoke(onUpdate_);
        if (!Alive()) return;
    }
    Finish(runCallbacks);
}

void Tween::Span(double fromLocal, double toLocal, bool runCallbacks) {
    const bool fromIncluded = edgePending_;
    const double from = Playhead(cycle_, fromLocal);
    const double to = Playhead(cycle_, toLocal);
    local_ = toLocal;
    RenderSpan(from, to, runCallbacks, fromIncluded);
    // After a silent move the callbacks exactly at the new position remain owed: Goto(2, false)
    // leaves one at 2 seconds for the next span forward.
    edgePending_ = !runCallbacks;
}

void Tween::EnterNextCycle() {
    ++cycle_;
    local_ = 0;
    if (loopType_ == LoopType::Yoyo) return;  // turns round where it is
    // cycle_ is raised first, since the values put back depend on it through IncrementIndex.
    RenderReset(Playhead(cycle_, 0));
    edgePending_ = true;
}

void Tween::Finish(bool runCallbacks) {
    complete_ = true;
    // A nested tween stays active, because its sequence may rewind or loop and play it again.
    if (!IsRoot()) {
        if (runCallbacks) Invoke(onComplete_);
        return;
    }
    // Cleared before the completion action, so that controls called from inside it find an ended
    // tween and cannot complete it twice.
    active_ = false;
    playing_ = false;
    pending_.reset();
    Invoke(onComplete_);
}

void Tween::EndWithoutCompletion() {
    active_ = false;
    playing_ = false;
    pending_.reset();
}

double Tween::Played() const { return cycle_ * CycleDuration() + local_; }

double Tween::LoopsDuration() const { return CycleDuration() * std::max(loops_, 1); }

double Tween::Playhead(int cycle, double local) const {
    // In the second cycle of a 3 second yoyo, local 1 lies at playhead 2.
    const bool backwards = loopType_ == LoopType::Yoyo && cycle % 2 == 1;
    return backwards ? CycleDuration() - local : local;
}

}  // namespace Platform
