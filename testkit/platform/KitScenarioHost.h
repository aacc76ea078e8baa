#pragma once
// The test kit's side of the program's ScenarioHost: scenarios played on a headless
// session with the recording audio and the headless screenshot.
#include "platform/program/ScenarioHost.h"

namespace Platform {

class KitScenarioHost : public ScenarioHost {
public:
    int Play(const SessionSettings& settings, const std::string& script) override;
    bool Check(Session& session, const std::string& line) override;
    SceneObject* Find(Session& session, const std::string& path, std::string& why) override;
};

}  // namespace Platform
