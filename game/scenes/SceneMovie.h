#pragma once
// The scene transition of the story scenes: a mask rect that grows from nothing to
// reveal the scene when entering, and shrinks to nothing when leaving.
#include <memory>

#include "app/scene/BaseSceneMovie.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class SceneMovie : public Ember::BaseSceneMovie {
public:
    static void Describe(Platform::TypeBuilder<SceneMovie>& type);

    void EnterFromNextMovie(Ember::Action complete) override { EnterMovie(std::move(complete)); }
    void EnterFromBackMovie(Ember::Action complete) override { EnterMovie(std::move(complete)); }
    void ExitToNextMovie(Ember::Action complete) override { ExitMovie(std::move(complete)); }
    void ExitToBackMovie(Ember::Action complete) override { ExitMovie(std::move(complete)); }

    Platform::SceneObject* mask = nullptr;

    static constexpr float kOpenSize = 3200;

protected:
    void EnterMovie(Ember::Action complete);
    void ExitMovie(Ember::Action complete);
    // Stops every tween of the app, each jumping to its end, then runs the completion.
    static void Finish(const Ember::Action& complete);

    std::shared_ptr<Platform::Sequence> seq;
};

// The same, but entering shows the scene at once.
class SceneMovie2 : public SceneMovie {
public:
    static void Describe(Platform::TypeBuilder<SceneMovie2>& type);
    void EnterFromNextMovie(Ember::Action complete) override { Ember::Run(complete); }
    void EnterFromBackMovie(Ember::Action complete) override { Ember::Run(complete); }
};

}  // namespace Quince
