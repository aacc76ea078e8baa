#include "platform/input/BackKey.h"

#include <algorithm>
#include <vector>

#include "platform/PlatformRegistration.h"
#include "platform/program/ScenarioRunner.h"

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

// `back`: presses the back key once, then lets a frame pass.
bool BackCommand(ScenarioRunner& runner, const ScenarioLine&, std::string& failure) {
    if (!runner.GetEngine()) {
        failure = "the game is not running (use start first)";
        return false;
    }
    BackKey::Press();
    runner.Frames(1);
    return true;
}

}  // namespace

void RegisterBackKeyCommand() { ScenarioRunner::Register("back", BackCommand); }

void BackKey::AddHandler(int priority, Handler handler) {
    auto& handlers = Handlers();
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
