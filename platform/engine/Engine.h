#pragma once
// The running program's engine: clock, loaded scenes, pointer input, step routines,
// tweens and the platform services. There is one per run (Engine::Get()); the frame
// loop of a back end calls Frame() once per frame and then draws.
//
// The data store (Files()) is the one service an engine does not own alone: the
// session that makes the engines keeps it, so that the data folder, the journal and
// what the save layer remembers about the folder outlast an engine's restart.
#include <memory>

#include "platform/engine/Clock.h"
#include "platform/engine/Routines.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TypedSlots.h"
#include "platform/ads/AdService.h"
#include "platform/input/PointerInput.h"
#include "platform/input/ScreenSpace.h"
#include "platform/audio/AudioOutput.h"
#include "platform/device/Device.h"
#include "platform/files/DataStore.h"
#include "platform/preferences/Preferences.h"
#include "platform/engine/Random.h"
#include "platform/tween/TweenRunner.h"

namespace Platform {


struct EngineServices {
    // The data store of the run (the session's). Without one the engine makes its own,
    // on the per-user data folder.
    std::shared_ptr<DataStore> files;
    std::unique_ptr<AudioOutput> audio;
    std::unique_ptr<Device> device;
    std::unique_ptr<Preferences> preferences;
    // The simulated ad network when none is given.
    std::unique_ptr<AdService> ads;
};

class Engine {
public:
    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of the run; null when none exists.
    static Engine* Get();

    // One frame: clock and audio time, scene switch and loads, pointer events,
    // routines, tweens, component updates, deferred destruction.
    void Frame(float seconds);

    // True when the next frame would change nothing by itself: no playing tween, step routine,
    // scene switch or load under way, no pointer held or waiting, and no component that
    // wants frames (Component::WantsFrames) in the last frame. A sound that something
    // waits for is a routine. The window then waits for input instead of drawing.
    bool IsSettled() const;
    // What keeps the engine from settling (the first thing found), null when settled.
    const char* WhyUnsettled() const;

    Clock& GetClock() { return clock_; }
    SceneManager& Scenes() { return scenes_; }
    PointerInput& Input() { return input_; }
    ScreenSpace& Screen() { return screen_; }
    Routines& GetRoutines() { return routines_; }
    TweenRunner& Tweens() { return tweens_; }
    Random& GetRandom() { return random_; }
    DataStore& Files() { return *services_.files; }
    AudioOutput& Audio() { return *services_.audio; }
    Device& GetDevice() { return *services_.device; }
    Preferences& Prefs() { return *services_.preferences; }
    AdService& Ads() { return *services_.ads; }
    // A service of a layer above that lives as long as the engine (the app's ad front,
    // Ember::AdNet): made on first use, dropped when the engine goes, after its scenes.
    template <class T>
    T& Own() {
        return owned_.Get<T>();
    }

    // Skips waiting in transitions (benchmarks, quick checks).
    bool fast = false;

    // The player asked to end the program (the title's quit dialog): the window's loop
    // stops after this frame; a headless run notes it.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    void UpdateComponents(float deltaTime);

    EngineServices services_;
    Clock clock_;
    ScreenSpace screen_;
    SceneManager scenes_;
    PointerInput input_{scenes_, screen_};
    Routines routines_;
    TweenRunner tweens_;
    Random random_;
    bool quitRequested_ = false;
    bool componentsWantFrames_ = false;  // some component's WantsFrames in the last frame
    TypedSlots owned_;
};

}  // namespace Platform
