// When the engine is settled (the window may stop drawing): each thing that still moves
// keeps it from settling, and what moves only hidden objects does not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Platform {
namespace {

// Asks for frames through a plain flag that starts true, so adding one to an object is enough to
// set up its row with nothing else moving.
class Ticking : public Component {
public:
    bool WantsFrames() const override { return ticking; }
    bool ticking = true;
};

// One row of the table: make brings a fresh engine into the state named by what, and settled is
// the answer expected one frame later. The shown object is active, the hidden one sits under an
// inactive parent.
struct SettledCase {
    const char* what;
    bool settled;
    std::function<void(Engine&, SceneObject& shown, SceneObject& hidden)> make;
};

const SettledCase kCases[] = {
    {"nothing at all", true, [](Engine&, SceneObject&, SceneObject&) {}},
    {"a tween of a shown object", false,
     [](Engine& e, SceneObject& shown, SceneObject&) { e.Tweens().MoveX(shown, 100, 5); }},
    {"an endless tween of a hidden object", true,
     [](Engine& e, SceneObject&, SceneObject& hidden) { e.Tweens().MoveX(hidden, 100, 5)->SetLoops(-1); }},
    {"a tween of a hidden object with an action", false,
     [](Engine& e, SceneObject&, SceneObject& hidden) { e.Tweens().MoveX(hidden, 100, 5)->OnComplete([] {}); }},
    {"a paused tween of a shown object", true,
     [](Engine& e, SceneObject& shown, SceneObject&) { e.Tweens().MoveX(shown, 100, 5)->Pause(); }},
    {"a value tween without an object", false,
     [](Engine& e, SceneObject&, SceneObject&) {
         // Static because the getter and setter are kept by the tween and run after this lambda
         // has returned; an ordinary local would be gone by then.
         static float value = 0;
         e.Tweens().To<float>([] { return value; }, [](float v) { value = v; }, 1.0f, 5);
     }},
    {"a sequence of hidden moves", true,
     [](Engine& e, SceneObject&, SceneObject& hidden) {
         auto seq = e.Tweens().NewSequence();
         seq->Append(e.Tweens().MoveY(hidden, 10, 1)).Append(e.Tweens().MoveY(hidden, 0, 1));
         // Loops without end, so the sequence is still running at the check and the row is settled
         // because its targets are hidden, not because it finished.
         seq->SetLoops(-1);
     }},
    {"a sequence of hidden moves with a callback step", false,
     [](Engine& e, SceneObject&, SceneObject& hidden) {
         auto seq = e.Tweens().NewSequence();
         seq->Append(e.Tweens().MoveY(hidden, 10, 1)).AppendCallback([] {});
     }},
    {"a sequence with a shown move among hidden ones", false,
     [](Engine& e, SceneObject& shown, SceneObject& hidden) {
         auto seq = e.Tweens().NewSequence();
         // The shown move comes second: one frame in, the hidden step of length 1 is still
         // playing, yet the later step already has to count.
         seq->Append(e.Tweens().MoveY(hidden, 10, 1)).Append(e.Tweens().MoveY(shown, 10, 1));
     }},
    {"a timer (interval and callback)", false,
     [](Engine& e, SceneObject&, SceneObject&) { e.Tweens().NewSequence()->AppendInterval(3).AppendCallback([] {}); }},
    {"a step routine", false,
     [](Engine& e, SceneObject&, SceneObject&) { e.GetRoutines().Start([] { return true; }); }},
    {"a watch routine (a check now and then)", true,
     [](Engine& e, SceneObject&, SceneObject&) { e.GetRoutines().StartWatch([] { return true; }); }},
    {"a scene loading in the background", false,
     [](Engine& e, SceneObject&, SceneObject&) { e.Scenes().LoadSceneAsync("Next", true, /*allowActivation=*/false); }},
    {"a pointer held down", false, [](Engine& e, SceneObject&, SceneObject&) { e.Input().Down({10, 10}); }},
    {"a component that wants frames", false,
     [](Engine&, SceneObject& shown, SceneObject&) { shown.AddComponent<Ticking>(); }},
    {"a component that wants frames on a hidden object", true,
     [](Engine&, SceneObject&, SceneObject& hidden) { hidden.AddComponent<Ticking>(); }},
};

TEST(EngineSettled, EachThingThatMovesKeepsTheEngineFromSettling) {
    for (const SettledCase& c : kCases) {
        Engine engine{EngineServices{}};
        engine.Scenes().SetFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
        auto scene = std::make_unique<Scene>("S");
        SceneObject* shown = scene->CreateRoot("Shown");
        SceneObject* box = scene->CreateRoot("Box");
        SceneObject* hidden = box->CreateChild("Hidden");
        // Only the parent is switched off. The hidden object keeps its own active flag, so the
        // rows also check that being hidden is taken from the ancestors.
        box->SetActive(false);
        engine.Scenes().AddScene(std::move(scene));
        engine.Frame(1.0f / 60);
        c.make(engine, *shown, *hidden);
        // One step of 1/60 lets the engine take up what make started, and is far too short for the
        // tweens of length 1 and 5 or the interval of 3 to run out.
        engine.Frame(1.0f / 60);
        EXPECT_EQ(engine.IsSettled(), c.settled) << c.what;
    }
}

}  // namespace
}  // namespace Platform
