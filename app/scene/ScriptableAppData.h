#pragma once
// The application's settings (a data asset): names, store ids, frame rate and the
// engine switches applied once per run.
#include <string>

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class BaseLocalizer;

enum class SimulationMode { FixedUpdate, Update, Script };

struct ScriptableAppData {
    static void Describe(Platform::TypeBuilder<ScriptableAppData>& type);

    std::string appName;
    std::string appNameEn;
    std::string androidAppID;
    std::string iOSAppID;
    std::string webID;
    int frameRate = 60;
    bool enablePhysics = false;
    SimulationMode physicsMode = SimulationMode::Script;
    bool enableMultiTouch = false;

    // appName when the language is Japanese (the localiser's, else the device's), else appNameEn.
    std::string GetAppName(const BaseLocalizer* localizer) const;
    const std::string& GetAppID() const { return androidAppID; }
    int GetFrameRate() const { return frameRate; }
    bool GetEnablePhysics() const { return enablePhysics; }
    SimulationMode GetSimulationMode() const { return physicsMode; }
    bool GetEnableMultiTouch() const { return enableMultiTouch; }
};

}  // namespace Ember
