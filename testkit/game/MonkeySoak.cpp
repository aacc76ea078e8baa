/*
 * Plays the game at random, one step at a time, until the asked number of steps is done or
 * something breaks. A step presses the back key, taps a reachable element or just waits, and every
 * frame it needs goes through Frame, which advances the game and then checks the room invariants.
 * The first problem is kept in wrong_, which stops the later frames and steps and becomes the
 * failure text of the run. The engine is fetched from the runner again after frames have run,
 * because the game can stop during any of them.
 */
#include "testkit/game/MonkeySoak.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/input/BackKey.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "testkit/game/RoomInvariants.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Quince {
namespace {

// Elements whose centre is on the screen and would take a tap there (nothing covers them).
std::vector<Platform::SceneObject*> Reachable(Platform::Engine& engine) {
    // Centres are in screen pixels, while the hit test takes canvas coordinates, hence the
    // conversion. An element counts only if the hit test at its centre returns that very element,
    // which drops the covered ones. The far edges are excluded: at a width of 800, x = 799 is on
    // the screen and x = 800 is not.
    std::vector<Platform::SceneObject*> reachable;
    Platform::PointerInput& input = engine.Input();
    Platform::ScreenSpace& screen = engine.Screen();
    for (Platform::SceneObject* target : input.HitTargetsInDrawOrder()) {
        const Platform::Vec2 px = input.ScreenCenterOf(*target);
        if (px.x < 0 || px.y < 0 || px.x >= screen.WidthPx() || px.y >= screen.HeightPx()) continue;
        if (input.HitTest(screen.ScreenToCanvas(px)) == target) reachable.push_back(target);
    }
    return reachable;
}

// The simulated advert banner takes taps but does nothing with them: a screen that
// offers nothing else leaves the player as stuck as one that offers nothing at all.
bool IsAdvertBanner(Platform::SceneObject& target) { return target.Root()->Name() == "AdBanner"; }

std::string SceneNames(Platform::Engine& engine) {
    std::string names;
    for (Platform::Scene* scene : engine.Scenes().Scenes()) names += (names.empty() ? "" : "+") + scene->Name();
    return names.empty() ? "no scene" : names;
}

}  // namespace

// Does nothing once a problem is recorded, so the first message keeps its tap and frame numbers.
void MonkeySoak::Frame() {
    if (!wrong_.empty()) return;
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) {
        wrong_ = "the game stopped running";
        return;
    }
    runner_.Frames(1);
    ++frames_;
    // The frame just run may have ended the game, so the earlier pointer must not be used after
    // it.
    engine = runner_.GetEngine();
    if (!engine) {
        wrong_ = "the game stopped running";
        return;
    }
    for (Platform::Scene* scene : engine->Scenes().Scenes()) scenes_.insert(scene->Name());
    // Settled means that no tween with an end is still running; endless ones do not count, or a
    // looping animation would keep the stricter checks off.
    const bool settled = engine->Tweens().FiniteActiveCount() == 0;
    std::string wrong = RoomInvariants::Check(*engine, settled);
    if (!wrong.empty())
        wrong_ = "tap " + std::to_string(tap_) + ", frame " + std::to_string(frames_) + " (scenes " +
                 SceneNames(*engine) + "): " + wrong;
}

void MonkeySoak::WaitFrames(int frames) {
    for (int i = 0; i < frames && wrong_.empty(); ++i) Frame();
}

void MonkeySoak::Step() {
    Platform::Engine* engine = runner_.GetEngine();
    if (!engine) {
        wrong_ = "the game stopped running";
        return;
    }
    // Range leaves out its upper bound, as the indexing of targets below relies on, so 3 rolls in
    // 100 press the back key. Such a step does not move lastUsefulFrame_.
    const int roll = random_.Range(0, 100);
    if (roll < 3) {
        Platform::BackKey::Press();
        ++backPresses_;
        Frame();
    } else {
        std::vector<Platform::SceneObject*> targets = Reachable(*engine);
        // all_of is true for an empty list, so a screen with no targets and one with only the
        // banner both leave the mark where it was.
        if (!std::all_of(targets.begin(), targets.end(), [](Platform::SceneObject* t) { return IsAdvertBanner(*t); }))
            lastUsefulFrame_ = frames_;
        if (targets.empty()) {
            // Nothing to tap (a transition, a movie): wait for the scene to move on.
            ++idleSteps_;
            WaitFrames(random_.Range(10, 61));
            CheckStuck();
            return;
        }
        Platform::SceneObject* target = targets[static_cast<size_t>(random_.Range(0, static_cast<int>(targets.size())))];
        // The point is taken once and used for press and release alike: the frame between them may
        // move or destroy the target, which is not touched again.
        const Platform::Vec2 px = engine->Input().ScreenCenterOf(*target);
        engine->Input().Down(px);
        Frame();
        // The release comes a frame after the press, so the game sees the finger held down, and
        // goes to the engine running by then.
        if (Platform::Engine* now = runner_.GetEngine(); now && wrong_.empty()) now->Input().Up(px);
        Frame();
    }
    // Mostly a short pause as between a player's taps; now and then a long look.
    WaitFrames(random_.Range(0, 100) < 5 ? random_.Range(60, 301) : random_.Range(1, 31));
    CheckStuck();
}

// With the last useful frame at 1000, the run fails from frame 8200 on: 7200 frames at 60 a second
// are reported as 120 s. The test runs at the end of a step, so the wait before it can push the
// report somewhat later.
void MonkeySoak::CheckStuck() {
    Platform::Engine* engine = runner_.GetEngine();
    if (!wrong_.empty() || !engine || frames_ - lastUsefulFrame_ < kStuckFrames) return;
    wrong_ = "tap " + std::to_string(tap_) + ", frame " + std::to_string(frames_) + " (scenes " + SceneNames(*engine) +
             "): nothing but the advert banner could be tapped for " +
             std::to_string((frames_ - lastUsefulFrame_) / 60) + " s, back key included";
}

// Only tap_ starts again at zero; frames, scenes and a recorded problem carry over from an earlier
// call. Zero taps play no frame.
bool MonkeySoak::Run(int taps, std::string& failure) {
    for (tap_ = 0; tap_ < taps && wrong_.empty();) {
        ++tap_;
        Step();
        // The last step prints no progress: 10000 taps report at 5000 only.
        if (tap_ % kProgressTaps == 0 && tap_ < taps && wrong_.empty())
            std::fprintf(stderr, "monkey: so far %s\n", Summary().c_str());
    }
    failure = wrong_;
    return wrong_.empty();
}

// The tap count is of steps, so it includes the back presses and the idle ones. The scenes come
// from a set: each is named once, in alphabetical order.
std::string MonkeySoak::Summary() const {
    std::string names;
    for (const std::string& scene : scenes_) names += (names.empty() ? "" : ", ") + scene;
    return std::to_string(tap_) + " taps (" + std::to_string(backPresses_) + " back presses, " +
           std::to_string(idleSteps_) + " with nothing to tap), " + std::to_string(frames_) + " frames, seed " +
           std::to_string(seed_) + "; scenes: " + names;
}

}  // namespace Quince
