#pragma once
// A small live scene for the app library's tests: an engine on an audio output whose
// sources the test ends by hand, one interface layer, rect objects to touch, and
// finger taps at an object's centre.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/headless/FixedDevice.h"
#include "platform/engine/Engine.h"
#include "platform/audio/AudioOutput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HitTester.h"
#include "platform/ui/Image.h"

namespace AppTest {

// Sources play until the test finishes them (or they are stopped).
class FakeOutput : public Platform::AudioOutput {
public:
    // A paused source keeps playing set, so Resume can bring it back, while a stopped or finished
    // one has it cleared.
    struct Source {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool playing = true;
        bool paused = false;
    };
    Platform::SourceId Play(const Platform::AudioClip& clip, float volume, bool loop) override {
        // Ids start at 1, as last is raised before use, and 0 is never handed out. Entries stay in
        // the map after they stop, so a test can still look at them.
        sources[++last] = {clip.path, volume, loop};
        return last;
    }
    void Stop(Platform::SourceId id) override { sources[id].playing = false; }
    void Pause(Platform::SourceId id) override { sources[id].paused = true; }
    void Resume(Platform::SourceId id) override { sources[id].paused = false; }
    void SetVolume(Platform::SourceId id, float volume) override { sources[id].volume = volume; }
    // Looks up with find, since operator[] would insert an entry and can't be used in a const
    // method; an unknown id is simply not playing.
    bool IsPlaying(Platform::SourceId id) const override {
        auto it = sources.find(id);
        return it != sources.end() && it->second.playing && !it->second.paused;
    }
    void SetMasterVolume(float volume) override { master = volume; }
    float MasterVolume() const override { return master; }

    // Looping sources are left alone, as they have no natural end; Stop ends those.
    void FinishAll() {
        for (auto& [id, source] : sources)
            if (!source.loop) source.playing = false;
    }

    std::map<Platform::SourceId, Source> sources;
    Platform::SourceId last = 0;
    float master = 1;
};

inline Platform::EngineServices ServicesWith(FakeOutput*& output, const std::string& language = "en",
                                            std::shared_ptr<Platform::DataStore> files = {}) {
    Platform::EngineServices services;
    services.files = std::move(files);
    auto audio = std::make_unique<FakeOutput>();
    output = audio.get();
    services.audio = std::move(audio);
    auto device = std::make_unique<Platform::FixedDevice>();
    device->language = language;
    services.device = std::move(device);
    return services;
}

class LiveScene {
public:
    // `files`: the data store of the engine (one of its own when none is given).
    explicit LiveScene(const std::string& language = "en", std::shared_ptr<Platform::DataStore> files = {})
        : engine(ServicesWith(output, language, std::move(files))) {
        auto built = std::make_unique<Platform::Scene>("Test");
        layer = built->CreateRoot("Layer");
        layer->AddComponent<Platform::Canvas>();
        layer->AddComponent<Platform::HitTester>();
        scene = engine.Scenes().AddScene(std::move(built));
    }

    // A touchable rect (an image) under parent, or under the layer.
    Platform::SceneObject* Rect(const std::string& name, Platform::Vec2 pos = {}, Platform::Vec2 size = {200, 100},
                                Platform::SceneObject* parent = nullptr) {
        Platform::SceneObject* o = (parent ? parent : layer)->CreateChild(name);
        o->hasRect = true;
        o->localPosition = {pos.x, pos.y, 0};
        o->rectSize = size;
        o->AddComponent<Platform::Image>();
        return o;
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) engine.Frame(1 / 60.f);
    }
    // Rounds to the nearest whole frame: 0.02 seconds is 1.2 frames, so 1 runs.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    Platform::Vec2 Centre(const Platform::SceneObject& o) { return engine.Input().ScreenCenterOf(o); }
    void Press(const Platform::SceneObject& o) {
        // Each input gets a frame of its own, so the engine handles the press before the release
        // arrives.
        engine.Input().Down(Centre(o));
        Frames();
    }
    void Release(Platform::Vec2 at) {
        engine.Input().Up(at);
        Frames();
    }
    // The centre is worked out at the time of release, so an object that moved during the press is
    // still hit at its new place.
    void Release(const Platform::SceneObject& o) { Release(Centre(o)); }
    void Tap(const Platform::SceneObject& o) {
        Press(o);
        Release(o);
    }
    // Press on `o`, slide to a point off everything, release there.
    void PressAndSlideOff(const Platform::SceneObject& o) {
        Press(o);
        // Counts as off everything only while the test places no rect over this corner point.
        Platform::Vec2 away{1, 1};
        engine.Input().Move(away);
        Frames();
        Release(away);
    }

    // Must stay declared before engine. Members are initialised in this order, and engine's
    // initialiser fills output through the reference; declared later, output would be reset to
    // null afterwards.
    FakeOutput* output = nullptr;
    Platform::Engine engine;
    Platform::Scene* scene = nullptr;
    Platform::SceneObject* layer = nullptr;
};

}  // namespace AppTest
