#pragma once
// One run of the game inside the process: the engine with its services, the data
// store, the language and screen, and the first scene. A scenario's `restart`
// stops a session and starts a new one on the same data folder, as a player who
// quits and comes back. The data store (the folder, the journal, what the save layer
// remembers) belongs to the session and is handed to each engine it starts.
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdNetworkSettings.h"
#include "platform/engine/Engine.h"
#include "platform/program/ProgramOptions.h"

namespace Platform {

struct SessionSettings {
    std::string language = "en";
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool reachable = true;
    bool fast = false;
    std::string dataDir;
};

class Session {
public:
    // Makes the audio output of a new engine (the headless recorder, or the mixer).
    using AudioFactory = std::function<std::unique_ptr<AudioOutput>()>;
    using DeviceFactory = std::function<std::unique_ptr<Device>(const SessionSettings&)>;

    Session(SessionSettings settings, AudioFactory audio, DeviceFactory device = {});
    ~Session();

    SessionSettings& Settings() { return settings_; }
    // How the simulated ad network of every engine of the session behaves.
    AdNetworkSettings& AdSettings() { return *adSettings_; }
    // The data store of every engine of the session; Start points it at settings' dataDir.
    DataStore& Files() { return *files_; }
    // Builds a new engine and loads `sceneName` (the first scene when empty).
    bool Start(const std::string& sceneName = {});
    void Stop();
    bool IsRunning() const { return engine_ != nullptr; }
    Engine* GetEngine() const { return engine_.get(); }

    // The scene a new game starts with; set by the game layer.
    static void SetFirstScene(std::string name);
    static const std::string& FirstScene();

private:
    SessionSettings settings_;
    AudioFactory audio_;
    DeviceFactory device_;
    std::shared_ptr<AdNetworkSettings> adSettings_ = std::make_shared<AdNetworkSettings>();
    std::shared_ptr<DataStore> files_ = std::make_shared<DataStore>();
    std::unique_ptr<Engine> engine_;
};

// The system language from the environment ("ja" for ja_JP.UTF-8), "en" when unset.
std::string SystemLanguageFromEnvironment();

}  // namespace Platform
