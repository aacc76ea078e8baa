#pragma once
// The press animation of a button, played from edited motion sequences: the touch
// control on the same object calls push on pointer down and release on click. A
// finger sliding off a pressed button, or the button going inactive, shows it released.
#include <memory>

#include "app/touch/BaseTouchMovie.h"
#include "motion/MotionSequenceTarget.h"

namespace Platform {
class Sequence;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DTButtonMovie : public Ember::BaseTouchMovie {
public:
    static void Describe(Platform::TypeBuilder<DTButtonMovie>& type);

    void PlayPushMovie() override;
    void PlayReleaseMovie() override;
    void PlayRollOverMovie() override {}
    void PlayRollOutMovie() override;

    bool IsPushed() const { return onPush; }

    DT::MotionSequenceTarget pushMotionTarget{"Push Motion"};
    DT::MotionSequenceTarget releaseMotionTarget{"Release Motion"};

protected:
    void OnDisable() override;

private:
    // Brings the running animation to its end, then plays holder's. Steps without a
    // target animate this button's own object.
    void PlayMotion(DT::MotionSequenceTarget& holder);

    std::shared_ptr<Platform::Sequence> seq;
    bool onPush = false;  // shown pressed
};

}  // namespace Quince
