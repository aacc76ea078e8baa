// Content registration of the game's motion players.
#include "game/motion/DTButtonMovie.h"
#include "game/motion/DTLoopMotion.h"
#include "game/motion/DTViewerMovie.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

void DTButtonMovie::Describe(Platform::TypeBuilder<DTButtonMovie>& type) {
    type.About("The press animation of a button, played from edited motion sequences on push and release.")
        .Field("pushMotionTarget", &DTButtonMovie::pushMotionTarget, "played when the button is pushed")
        .Field("releaseMotionTarget", &DTButtonMovie::releaseMotionTarget, "played when the button is released");
}

void DTViewerMovie::Describe(Platform::TypeBuilder<DTViewerMovie>& type) {
    type.About("The show and hide animation of a Viewer's panel, played from edited motion sequences.")
        .Field("showMotionTarget", &DTViewerMovie::showMotionTarget, "played when the panel shows")
        .Field("hideMotionTarget", &DTViewerMovie::hideMotionTarget, "played when the panel hides");
}

void DTLoopMotion::Describe(Platform::TypeBuilder<DTLoopMotion>& type) { type.About("A motion that plays round and round while its object is shown, such as a running fan's blades.")
        .Field("motion", &DTLoopMotion::motion, "the motion played over and over"); }

}  // namespace Quince
