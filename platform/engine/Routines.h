#pragma once
// Step routines: work that resumes on later frames. A routine is a step function
// called once per frame until it returns false; bound to an object, it ends with it.
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class SceneObject;

using RoutineId = long;

class Routines {
public:
    // The step runs first on the next frame. Returns an id for Stop.
    RoutineId Start(std::function<bool()> step, const SceneObject* owner = nullptr);
    // Runs `action` after `frames` frames (1 = next frame).
    RoutineId AfterFrames(int frames, std::function<void()> action, const SceneObject* owner = nullptr);
    void Stop(RoutineId id);
    void StopAllOf(const SceneObject* owner);
    bool IsRunning(RoutineId id) const;
    void RunFrame();
    int Count() const { return static_cast<int>(routines_.size()); }
    void Clear() { routines_.clear(); }

private:
    struct Entry {
        RoutineId id;
        std::function<bool()> step;
        std::weak_ptr<void> token;
        bool bound;
        const SceneObject* owner;
        bool stopped = false;
    };
    std::vector<Entry> routines_;
    RoutineId nextId_ = 1;
};

}  // namespace Platform
