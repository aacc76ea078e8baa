/*
 * Keeps one program-wide list of handlers sorted by priority, so that a press only has to walk it
 * from the front.
 */
#include "platform/input/BackKey.h"

#include <algorithm>
#include <vector>

namespace Platform {
namespace {

struct Entry {
    int priority;
    BackKey::Handler handler;
};

std::vector<Entry>& Handlers() {
    static std::vector<Entry> handlers;
    return handlers;
}

}  // namespace

void BackKey::AddHandler(int priority, Handler handler) {
    auto& handlers = Handlers();
    // upper_bound places equal priorities in the order added: after 10 and 20, another 10 lands
    // between them.
    auto at = std::upper_bound(handlers.begin(), handlers.end(), priority,
                               [](int p, const Entry& e) { return p < e.priority; });
    handlers.insert(at, Entry{priority, std::move(handler)});
}

bool BackKey::Press() {
    for (const Entry& entry : Handlers())
        if (entry.handler()) return true;
    return false;
}

}  // namespace Platform
