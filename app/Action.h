#pragma once
// A single action handed from an owner to a component; empty means "no action".
#include <functional>

namespace Ember {

using Action = std::function<void()>;

// Runs the action when one is set.
inline void Run(const Action& action) {
    if (action) action();
}

}  // namespace Ember
