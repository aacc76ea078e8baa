#pragma once
// A scene transition made of four edited motion sequences, one per way of entering
// and leaving. The scene mover plays one and goes on when it completes.
#include <memory>

#include "app/scene/BaseSceneMovie.h"
#include "motion/MotionSequenceEdit.h"

namespace Platform {
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DTSceneMovie : public Ember::BaseSceneMovie {
public:
    static void Describe(Platform::TypeBuilder<DTSceneMovie>& type);

    void EnterFromNextMovie(Ember::Action complete) override { Play(enterFromNext, std::move(complete)); }
    void EnterFromBackMovie(Ember::Action complete) override { Play(enterFromBack, std::move(complete)); }
    void ExitToNextMovie(Ember::Action complete) override { Play(exitToNext, std::move(complete)); }
    void ExitToBackMovie(Ember::Action complete) override { Play(exitToBack, std::move(complete)); }

    DT::MotionSequenceEdit enterFromBack{"Enter From Back"};
    DT::MotionSequenceEdit enterFromNext{"Enter From Next"};
    DT::MotionSequenceEdit exitToNext{"Exit To Next"};
    DT::MotionSequenceEdit exitToBack{"Exit To Back"};

private:
    // Stops the previous movie where it is (its completion never runs), then plays
    // motions with `complete` as the only completion. A transition that would loop
    // forever is logged and plays one cycle, so the scene flow goes on.
    void Play(DT::MotionSequenceEdit& motions, Ember::Action complete);

    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
