#pragma once
// The show and hide animation of a Viewer's panel, played from edited motion
// sequences. Show makes the panel active at once and runs PostShow when its animation
// ends; Hide runs PostHide and makes the panel inactive when its animation ends. A new
// Show or Hide first brings a running one to its end.
#include <memory>

#include "app/viewer/BaseViewerMovie.h"
#include "motion/MotionSequenceTarget.h"

namespace Platform {
class SceneObject;
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DTViewerMovie : public Ember::BaseViewerMovie {
public:
    static void Describe(Platform::TypeBuilder<DTViewerMovie>& type);

    void Show(Platform::SceneObject* obj, Ember::Action PostShow) override;
    void Hide(Platform::SceneObject* obj, Ember::Action PostHide) override;

    DT::MotionSequenceTarget showMotionTarget{"Show Motion"};
    DT::MotionSequenceTarget hideMotionTarget{"Hide Motion"};

private:
    // Brings the running animation to its end, then plays holder's with `completion`
    // as its only completion (an own completion event of the sequence does not run).
    // Steps without a target animate this component's object.
    void PlayMotion(DT::MotionSequenceTarget& holder, Ember::Action completion);

    std::shared_ptr<Platform::Sequence> seq;
};

}  // namespace Quince
