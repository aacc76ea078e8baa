// Content registration of the game's motion players.
#include "game/motion/DTButtonMovie.h"
#include "game/motion/DTLoopMotion.h"
#include "game/motion/DTViewerMovie.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// Only the two edited motions are content; seq and onPush change during play and stay out.
void DTButtonMovie::Describe(Platform::TypeBuilder<DTButtonMovie>& type) {
    type.Field("pushMotionTarget", &DTButtonMovie::pushMotionTarget)
        .Field("releaseMotionTarget", &DTButtonMovie::releaseMotionTarget);
}

// Same holder type as the button's motions, but under keys of its own.
void DTViewerMovie::Describe(Platform::TypeBuilder<DTViewerMovie>& type) {
    type.Field("showMotionTarget", &DTViewerMovie::showMotionTarget)
        .Field("hideMotionTarget", &DTViewerMovie::hideMotionTarget);
}

// A bare MotionSequence, not a MotionSequenceTarget as in the two types above.
void DTLoopMotion::Describe(Platform::TypeBuilder<DTLoopMotion>& type) { type.Field("motion", &DTLoopMotion::motion); }

}  // namespace Quince

// These lines stand outside the namespace, hence the qualified names.
TWOROOMS_REGISTER_COMPONENT(Quince::DTButtonMovie, "DTButtonMovie")
TWOROOMS_REGISTER_COMPONENT(Quince::DTViewerMovie, "DTViewerMovie")
TWOROOMS_REGISTER_COMPONENT(Quince::DTLoopMotion, "DTLoopMotion")
