/*
 * Keeps the step functions in a list and calls each once per frame until it returns false.
 * Stopping only marks an entry; RunFrame skips marked entries and erases them after its loop, so a
 * step may start or stop routines, itself included, without shifting the indexes in use.
 */
#include "platform/engine/Routines.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace Platform {

RoutineId Routines::Start(std::function<bool()> step, const SceneObject* owner) {
    RoutineId id = nextId_++;
    Entry entry{id, std::move(step), {}, owner != nullptr, owner};
    // The weak token shows when the owner is gone, so the raw owner pointer is compared but never
    // followed.
    if (owner) entry.token = owner->LifeToken();
    routines_.push_back(std::move(entry));
    return id;
}

RoutineId Routines::StartWatch(std::function<bool()> step, const SceneObject* owner) {
    const RoutineId id = Start(std::move(step), owner);
    routines_.back().watch = true;
    return id;
}

int Routines::BusyCount() const {
    return static_cast<int>(
        std::count_if(routines_.begin(), routines_.end(), [](const Entry& r) { return !r.watch && !r.stopped; }));
}

RoutineId Routines::AfterFrames(int frames, std::function<void()> action, const SceneObject* owner) {
    // The counter is shared because RunFrame calls a copy of the step; a plain captured number
    // would start afresh each time. With frames = 2, the first run leaves 1 and goes on, the
    // second reaches 0 and runs the action.
    auto left = std::make_shared<int>(frames < 1 ? 1 : frames);
    return Start(
        [left, action = std::move(action)] {
            if (--*left > 0) return true;
            action();
            return false;
        },
        owner);
}

void Routines::Stop(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
}

void Routines::StopAllOf(const SceneObject* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) r.stopped = true;
}

bool Routines::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(), [&](const Entry& r) { return r.id == id && !r.stopped; });
}

void Routines::RunFrame() {
    // Routines started during this frame first run on the next one.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) continue;
        if (routines_[i].bound && routines_[i].token.expired()) {
            routines_[i].stopped = true;
            continue;
        }
        std::function<bool()> step = routines_[i].step;  // the vector may grow inside
        bool more = step();
        if (!more) routines_[i].stopped = true;
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const Entry& r) { return r.stopped; }),
                    routines_.end());
}

}  // namespace Platform
