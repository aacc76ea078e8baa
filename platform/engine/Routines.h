#pragma once
// Step routines: work that resumes on later frames. A routine is a step function
// called once per frame until it returns false; bound to an object, it ends with it.
// A routine keeps frames coming (the engine is not settled while it runs) unless it
// is a watch: a check now and then, which runs in every frame that runs for other
// reasons and in the frame a settled window still runs once a second.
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
    // A watch: runs like a routine but keeps no frame coming by itself.
    RoutineId StartWatch(std::function<bool()> step, const SceneObject* owner = nullptr);
    // Runs `action` after `frames` frames (1 = next frame).
    RoutineId AfterFrames(int frames, std::function<void()> action, const SceneObject* owner = nullptr);
    void Stop(RoutineId id);
    void StopAllOf(const SceneObject* owner);
    bool IsRunning(RoutineId id) const;
    void RunFrame();
    // The routines that keep frames coming: all but the watches.
    int BusyCount() const;
    void Clear() { routines_.clear(); }

private:
    struct Entry {
        RoutineId id;
        std::function<bool()> step;
        std::weak_ptr<void> token;
        bool bound;
        const SceneObject* owner;
        bool stopped = false;
        bool watch = false;
    };
    std::vector<Entry> routines_;
    RoutineId nextId_ = 1;
};

}  // namespace Platform
