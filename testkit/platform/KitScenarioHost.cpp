/*
 * Plays scenario scripts and single lines through a ScenarioRunner that lives for one call. Play
 * builds its own session with the recording audio, while Check and Find work on the caller's
 * session and leave its lifetime alone.
 */
#include "testkit/platform/KitScenarioHost.h"

#include <memory>

#include "platform/headless/Screenshot.h"
#include "testkit/platform/RecordingAudio.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Platform {

int KitScenarioHost::Play(const SessionSettings& settings, const std::string& script) {
    Session session(settings, [] { return std::make_unique<RecordingAudio>(); });
    ScenarioRunner runner(session);
    Screenshot shots;
    runner.screenshot = [&shots](Engine& engine, const std::string& path) { return shots.Write(engine, path); };
    if (!script.empty()) return runner.RunFile(script);
    // Without a script: start, play a few seconds and stop (a smoke run).
    return runner.RunText("start\nwait 3\n", "headless");
}

bool KitScenarioHost::Check(Session& session, const std::string& line) {
    ScenarioRunner runner(session);
    // RunText gives 0 when the line succeeded, so the exit-code style result is turned into a
    // bool.
    return runner.RunText(line, "probe") == 0;
}

SceneObject* KitScenarioHost::Find(Session& session, const std::string& path, std::string& why) {
    ScenarioRunner runner(session);
    return runner.FindObject(path, why);
}

}  // namespace Platform
