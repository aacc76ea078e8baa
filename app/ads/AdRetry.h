#pragma once
// When an ad entity tries a failed load again: after a wait that starts at 10 s and
// doubles up to 5 minutes, and at once when the network comes back. A load that
// works starts the waits over. AdNet ticks every entity's retry once per frame.
#include <functional>

namespace Ember {

class AdRetry {
public:
    static constexpr float kFirstWait = 10;
    static constexpr float kLongestWait = 300;

    // Schedules `load` one wait after `now`; the next wait is twice as long.
    void Failed(float now, std::function<void()> load);
    // The load worked (or is no longer wanted): nothing pending, waits start over.
    void Reset();
    // The network is reachable again: a pending load runs on the next tick.
    void NetworkBack();
    // Runs the pending load when it is due.
    void Tick(float now);

    bool Pending() const { return static_cast<bool>(load_); }
    float NextWait() const { return wait_; }

private:
    float wait_ = kFirstWait;
    float dueAt_ = 0;
    std::function<void()> load_;
};

}  // namespace Ember
