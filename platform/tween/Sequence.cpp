/*
 * Builds a timeline as steps sorted by time and turns each movement of the sequence's playhead
 * into movements of its children. While building, a tween is claimed by Adopt and then filed by
 * Place, which also stretches the length. While playing, the base class asks for a stretch of one
 * cycle or for a rewind, and children receive their target in their own seconds through MoveChild.
 * The playing loops check Alive after each step, because a callback may have ended the sequence.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace Platform {

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) {
    if (Adopt(tween)) Place(length_, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    if (Adopt(tween)) Place(lastStart_, std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::Insert(float time, std::shared_ptr<Tween> tween) {
    if (Adopt(tween)) Place(std::max(0.0f, time), std::move(tween), nullptr);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (HasStarted()) {
        Log::Error("Tween : a sequence that has started takes no more steps");
        return *this;
    }
    // The wait's beginning becomes the place for Join: after a tween of 2 seconds and a wait of 1,
    // the length is 3 and a joined tween starts at 2.
    lastStart_ = length_;
    length_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (HasStarted()) {
        Log::Error("Tween : a sequence that has started takes no more steps");
        return *this;
    }
    const double shift = std::max(0.0f, seconds);
    // Shifting all steps equally keeps them sorted; lastStart_ moves along so that Join still
    // meets the same step.
    for (Step& step : steps_) step.time += shift;
    length_ += shift;
    lastStart_ += shift;
    return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
    if (!HasStarted()) Place(length_, nullptr, std::move(action));
    else Log::Error("Tween : a sequence that has started takes no more steps");
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Action action) {
    if (!HasStarted()) Place(std::max(0.0f, time), nullptr, std::move(action));
    else Log::Error("Tween : a sequence that has started takes no more steps");
    return *this;
}

// ---- building ----

bool Sequence::CanAdd(const std::shared_ptr<Tween>& tween) const {
    const char* problem = nullptr;
    if (!tween) problem = "no tween given";
    else if (HasStarted()) problem = "a sequence that has started takes no more steps";
    else if (tween->parent_) problem = "the tween is already in a sequence";
    else if (tween->started_ || !tween->active_) problem = "the tween has already played";
    // Walks up the enclosing sequences, since adopting one of them would close the parent chain
    // into a ring and Root would never return.
    for (const Tween* t = this; t && !problem; t = t->parent_)
        if (t == tween.get()) problem = "a sequence cannot contain itself";
    if (problem) Log::Error(std::string("Tween : ") + problem);
    return problem == nullptr;
}

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!CanAdd(tween)) return false;
    tween->parent_ = this;
    if (tween->Endless()) {
        Log::Warning("Tween : an endless tween inside a sequence plays once");
        tween->loops_ = 1;
    }
    return true;
}

void Sequence::Place(double time, std::shared_ptr<Tween> tween, Action callback) {
    // Searching for the first later step puts equal times in the order placed, so two callbacks at
    // the same second run as they were added.
    auto later = std::upper_bound(steps_.begin(), steps_.end(), time,
                                  [](double t, const Step& step) { return t < step.time; });
    auto placed = steps_.insert(later, Step{time, std::move(tween), std::move(callback)});
    lastStart_ = time;
    // A step inserted early may end before the others: one second inserted at 0.5 leaves a length
    // of 3 unchanged.
    length_ = std::max(length_, EndOf(*placed));
}

double Sequence::StartOf(const Step& step) const {
    return step.tween ? step.time + step.tween->delay_ : step.time;
}

double Sequence::EndOf(const Step& step) const {
    return step.tween ? StartOf(step) + step.tween->LoopsDuration() : step.time;
}

// ---- playing ----

void Sequence::RenderSpan(double from, double to, bool runCallbacks, bool fromIncluded) {
    if (to >= from) {
        for (Step& step : steps_) {
            RenderForward(step, from, to, runCallbacks, fromIncluded);
            if (!Alive()) return;
        }
        return;
    }
    // Going backwards the steps are visited last to first, so callbacks run in the reverse of
    // their forward order.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        RenderBackward(*step, from, to, runCallbacks, fromIncluded);
        if (!Alive()) return;
    }
}

void Sequence::RenderForward(Step& step, double from, double to, bool runCallbacks, bool fromIncluded) {
    if (!step.tween) {
        // The start of the span is left out because the span before it ended there: a callback at
        // 1 runs in 0 to 1 and not again in 1 to 2, unless it is still owed.
        const bool passed = (step.time > from || (fromIncluded && step.time == from)) && step.time <= to;
        if (passed && runCallbacks) Invoke(step.callback);
        return;
    }
    // The target may lie beyond the child's end, which completes it: a child from 1 to 2 crossed
    // by a move from 0.5 to 3 is sent to 2 seconds, past its length of 1.
    if (StartOf(step) <= to && EndOf(step) >= from) MoveChild(*step.tween, to - StartOf(step), runCallbacks);
}

void Sequence::RenderBackward(Step& step, double from, double to, bool runCallbacks, bool fromIncluded) {
    if (!step.tween) {
        const bool passed = (step.time < from || (fromIncluded && step.time == from)) && step.time >= to;
        if (passed && runCallbacks) Invoke(step.callback);
        return;
    }
    // A child that has not started has changed nothing, so there is nothing to play back.
    if (step.tween->started_ && StartOf(step) <= from && EndOf(step) >= to)
        MoveChild(*step.tween, to - StartOf(step), runCallbacks);
}

void Sequence::RenderReset(double playhead) {
    // Last to first, so that when several tweens write the same value the earliest one writes
    // last.
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        if (step->tween && step->tween->started_) MoveChild(*step->tween, playhead - StartOf(*step), false);
        if (!Alive()) return;
    }
}

void Sequence::MoveChild(Tween& child, double target, bool runCallbacks) {
    if (child.LinkLost()) return;  // its object is gone: it touches nothing and calls nothing
    // Set before the move, because the child reads it while rendering to shift its values.
    child.parentOffset_ = IncrementIndex();
    child.MoveTo(target, runCallbacks);
}

bool Sequence::MovesOnlyHidden() const {
    if (HasActions()) return false;
    bool moves = false;
    for (const Step& step : steps_) {
        if (step.callback) return false;
        if (!step.tween) continue;
        if (!step.tween->MovesOnlyHidden()) return false;
        moves = true;
    }
    // A sequence of intervals alone moves nothing and answers false, so a plain timer does not
    // count as hidden motion.
    return moves;
}

}  // namespace Platform
