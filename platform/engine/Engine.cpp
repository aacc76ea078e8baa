/*
 * Runs the engine as a fixed sequence per frame: time first, then scenes, input, routines, tweens,
 * component updates and last the deferred destruction. Each stage may rely on what the ones before
 * it did, so a tap can start a routine or tween that runs in the same frame. After a frame,
 * IsSettled tells the caller whether another is needed, partly from a flag the component pass
 * leaves behind.
 */
#include "platform/engine/Engine.h"

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/device/headless/FixedDevice.h"
#include "platform/files/JournalFileSystem.h"
#include "platform/log/Log.h"
#include "platform/preferences/Preferences.h"
#include "platform/audio/headless/SilentAudio.h"

namespace Platform {
namespace {
Engine* g_engine = nullptr;
}  // namespace

Engine::Engine(EngineServices services) : services_(std::move(services)) {
    // The data store must exist before the default preferences, which are built on its file
    // system.
    if (!services_.files) services_.files = std::make_shared<DataStore>();
    if (!services_.audio) services_.audio = std::make_unique<SilentAudio>();
    if (!services_.device) services_.device = std::make_unique<FixedDevice>();
    if (!services_.preferences) services_.preferences = std::make_unique<Preferences>(services_.files->System(), "");
    if (!services_.ads) services_.ads = std::make_unique<SimulatedAdNetwork>();
    screen_.SetScreen(services_.device->ScreenWidth(), services_.device->ScreenHeight());
    if (g_engine) Log::Warning("A second engine was created; the newest one serves Engine::Get()");
    g_engine = this;
}

Engine::~Engine() {
    // Scenes go first: their components may still talk to the engine while destroyed.
    scenes_.UnloadAll();
    // These are cleared after the scenes, because components being destroyed may still reach them
    // through the engine.
    routines_.Clear();
    tweens_.KillAll(false);
    SceneLifecycle::FlushDestroyed();
    owned_.Clear();
    // A newer engine may have taken the global pointer; it must stay in place then.
    if (g_engine == this) g_engine = nullptr;
}

Engine* Engine::Get() { return g_engine; }

void Engine::Frame(float seconds) {
    // Every record the frame changes (a tap and all it runs, a tween step) is saved
    // together when the frame ends.
    WriteUnit unit(services_.files->Journal());
    clock_.Advance(seconds);
    // Sounds that end within this frame are over before anything asks about them.
    services_.audio->Advance(clock_.UnscaledDeltaTime());
    scenes_.Step();
    input_.Dispatch();
    routines_.RunFrame();
    tweens_.Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
    UpdateComponents(clock_.DeltaTime());
    SceneLifecycle::FlushDestroyed();
}

bool Engine::IsSettled() const { return WhyUnsettled() == nullptr; }

// Shares its checks with IsSettled, so the answer and the reason cannot disagree. The first match
// wins.
const char* Engine::WhyUnsettled() const {
    if (tweens_.PlayingCount() > 0) return "a tween is playing";
    if (routines_.BusyCount() > 0) return "a step routine is running";
    if (scenes_.HasPendingSwitch() || scenes_.IsLoading()) return "a scene is switching or loading";
    if (input_.IsPressed() || input_.HasQueuedEvents()) return "the pointer is held or has events waiting";
    if (componentsWantFrames_) return "a component wants frames";
    return nullptr;
}

void Engine::UpdateComponents(float deltaTime) {
    // Pending starts run in all scenes before the first Update, so an Update can count on objects
    // of another scene having started.
    for (Scene* scene : scenes_.Scenes())
        for (SceneObject* root : scene->Roots()) SceneLifecycle::StartPending(root);
    bool wantFrames = false;
    for (Scene* scene : scenes_.Scenes()) {
        for (SceneObject* root : scene->Roots()) {
            root->Walk(
                [&](SceneObject* o) {
                    for (int i = 0; i < o->ComponentCount(); ++i) {
                        Component* c = o->ComponentAt(i);
                        if (!c->IsActiveAndEnabled()) continue;
                        c->Update(deltaTime);
                        // Once one component wants frames, the rest are no longer asked, though
                        // their Update still runs.
                        wantFrames = wantFrames || c->WantsFrames();
                    }
                },
                /*includeInactive=*/false);
        }
    }
    componentsWantFrames_ = wantFrames;
}

}  // namespace Platform
