#pragma once
// The back key (Escape on the desktop): each layer adds what it does with it, and a
// press goes to the handlers by priority (lower first) until one takes it.
#include <functional>

namespace Platform {

class BackKey {
public:
    // A handler returns true when it used the press.
    using Handler = std::function<bool()>;
    static void AddHandler(int priority, Handler handler);
    // True when some handler used the press.
    static bool Press();
};

}  // namespace Platform
