#pragma once
// What the program asks of the test kit (testkit/platform/): to play a scenario on a
// headless session, and, on the web, to answer the browser tests about a running
// game. The program never compiles the kit in; the game's main hands it one
// (Platform::KitScenarioHost), so programs without scenarios link none of it.
#include <string>

#include "platform/program/Session.h"

namespace Platform {

class SceneObject;

class ScenarioHost {
public:
    virtual ~ScenarioHost() = default;
    // Plays the scenario file at `script` on a new headless session made from
    // `settings` (with no script: starts, plays a few seconds and stops); the run's
    // exit code (0 when every line passed).
    virtual int Play(const SessionSettings& settings, const std::string& script) = 0;
    // Runs one scenario line against `session` as it is; true when it passed.
    virtual bool Check(Session& session, const std::string& line) = 0;
    // "Scene:/root/child" among the session's scenes; null with `why` set when missing.
    virtual SceneObject* Find(Session& session, const std::string& path, std::string& why) = 0;
};

}  // namespace Platform
