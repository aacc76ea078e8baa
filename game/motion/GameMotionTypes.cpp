// Content registration of the game's motion players.
#include "game/motion/DTButtonMovie.h"
#include "game/motion/DTViewerMovie.h"
#include "platform/content/TypeBuilder.h"

namespace Quince {

// These names are the keys under which content supplies the two motions, so renaming one here
// means changing the content as well.
void DTButtonMovie::Describe(Platform::TypeBuilder<DTButtonMovie>& type) {
    type.Field("pushMotionTarget", &DTButtonMovie::pushMotionTarget)
        .Field("releaseMotionTarget", &DTButtonMovie::releaseMotionTarget);
}

void DTViewerMovie::Describe(Platform::TypeBuilder<DTViewerMovie>& type) {
    type.Field("showMotionTarget", &DTViewerMovie::showMotionTarget)
        .Field("hideMotionTarget", &DTViewerMovie::hideMotionTarget);
}

}  // namespace Quince

// Ties each class to the component name that content uses; the class must be fully qualified
// because this stands outside the namespace.
TWOROOMS_REGISTER_COMPONENT(Quince::DTButtonMovie, "DTButtonMovie")
TWOROOMS_REGISTER_COMPONENT(Quince::DTViewerMovie, "DTViewerMovie")
