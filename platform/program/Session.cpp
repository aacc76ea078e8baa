/*
 * Builds and tears down the engine of a session. Start first stops any running engine, then
 * gathers the services, hands them to a new engine and loads the first scene. The data store and
 * the ad settings are shared pointers held by the session, so they outlast each engine and carry
 * over to the next.
 */
#include "platform/program/Session.h"

#include <cstdlib>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/content/AssetCache.h"
#include "platform/content/SceneFile.h"
#include "platform/device/headless/FixedDevice.h"
#include "platform/log/Log.h"
#include "platform/preferences/Preferences.h"

namespace Platform {
namespace {
std::string& FirstSceneName() {
    // Built on first use, so SetFirstScene works even when called while other globals are still
    // being set up.
    static std::string name = "FirstScene";
    return name;
}
}  // namespace

void Session::SetFirstScene(std::string name) { FirstSceneName() = std::move(name); }
const std::string& Session::FirstScene() { return FirstSceneName(); }

std::string SystemLanguageFromEnvironment() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string text = value;
        // The plain C locales name no language, so the search goes on to the next variable.
        if (text == "C" || text.rfind("C.", 0) == 0 || text == "POSIX") continue;
        // Cuts at the first separator: "ja_JP.UTF-8" gives "ja", and a LANGUAGE list such as
        // "de:en" gives "de". A text without one is kept whole.
        return text.substr(0, text.find_first_of("_.:@"));
    }
    return "en";
}

Session::Session(SessionSettings settings, AudioFactory audio, DeviceFactory device)
    : settings_(std::move(settings)), audio_(std::move(audio)), device_(std::move(device)) {}

Session::~Session() { Stop(); }

bool Session::Start(const std::string& sceneName) {
    Stop();
    // Comes before the preferences are made below, as they load through this store's file system.
    files_->SetDataFolder(settings_.dataDir);
    EngineServices services;
    services.files = files_;
    services.audio = audio_();
    if (device_) {
        services.device = device_(settings_);
    } else {
        auto device = std::make_unique<FixedDevice>();
        device->language = settings_.language;
        device->width = settings_.screenWidth;
        device->height = settings_.screenHeight;
        device->reachable = settings_.reachable;
        services.device = std::move(device);
    }
    // Without a data folder the path stays empty, which keeps the preferences in memory.
    const std::string preferencesFile = settings_.dataDir.empty() ? "" : settings_.dataDir + "/Preferences.json";
    services.preferences = std::make_unique<Preferences>(files_->System(), preferencesFile);
    services.ads = std::make_unique<SimulatedAdNetwork>(adSettings_);
    engine_ = std::make_unique<Engine>(std::move(services));
    engine_->fast = settings_.fast;
    // Has to be set before LoadSceneNow, which needs it to build the scene from its name.
    engine_->Scenes().SetFactory([](const std::string& name) { return SceneFile::Build(name); });
    std::string first = sceneName.empty() ? FirstScene() : sceneName;
    if (!engine_->Scenes().LoadSceneNow(first)) {
        Log::Error("The first scene [ " + first + " ] could not be started");
        return false;
    }
    return true;
}

void Session::Stop() {
    // The engine goes before the cache is cleared, so no engine is left running on emptied assets.
    // Calling this with no engine is fine, as Start and the destructor do.
    engine_.reset();
    AssetCache::Clear();
}

}  // namespace Platform
