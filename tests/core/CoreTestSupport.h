#pragma once
// Helpers of the core tests: an engine, a fresh data folder with slot 1, and a
// scene to build a room in.
#include <memory>
#include <string>

#include "app/save/JsonSaveModel.h"
#include "app/save/SaveTestSupport.h"
#include "core/flags/ContentDefaultFlag.h"
#include "core/main/GameDefaults.h"
#include "core/main/Sync.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace CoreTest {

// Engine + data folder; the game entry starts as at the start of a run.
class CoreFixture {
public:
    CoreFixture() : engine(data.Services()) {
        EG::GameDefaults::Set(false, 1);
        EG::Sync::onSync = false;
        data.Saves().CreateSlot(1);
    }
    ~CoreFixture() { EG::GameDefaults::Set(false, 1); }

    // A scene in the engine (so scene-wide lookups find its components); built live.
    Platform::Scene* NewScene(const std::string& name = "TestScene") {
        return engine.Scenes().AddScene(std::make_unique<Platform::Scene>(name));
    }

    SaveTest::TempDataFolder data;
    Platform::Engine engine;
};

// A default table: two booleans and a text, in that order.
inline void FillDefaults(EG::ContentDefaultFlag& table) {
    table.flags = {{"GetKey1", EG::FlagValueKind::Bool, "false"},
                   {"OpenDoor", EG::FlagValueKind::Bool, "true"},
                   {"Code", EG::FlagValueKind::Text, "0"}};
}

}  // namespace CoreTest

#include "app/audio/BaseAudio.h"

namespace CoreTest {

// The scene's sound player as tests see it: remembers the clips played.
class RecordingAudio : public Ember::BaseAudio {
public:
    void Play(const Platform::AudioClip& clip) override { Record(clip); }
    void Play(const Platform::AudioClip& clip, const std::string&) override { Record(clip); }
    void PlayLoop(const Platform::AudioClip& clip, const std::string&) override { Record(clip); }
    void PlayAlone(const Platform::AudioClip& clip, const std::string&) override { Record(clip); }
    bool IsPlaying(const std::string&) const override { return false; }
    void Stop(const std::string&) override {}
    void Pause(const std::string&) override {}
    void UnPause(const std::string&) override {}
    void SetVolume(float) override {}
    void SetVolume(float, const std::string&) override {}
    float GetVolume() const override { return 1; }
    void SetGlobalVolume(float) override {}
    void Mute() override {}
    void UnMute() override {}
    void LocalMute() override {}
    void LocalUnMute() override {}
    bool IsMute() const override { return false; }

    // Clips that are not set play nothing, as with the real player.
    void Record(const Platform::AudioClip& clip) {
        if (clip.IsSet()) played.push_back(clip.path);
    }
    std::vector<std::string> played;
};

}  // namespace CoreTest
