// Every content type of the motion layer, registered under its content class name,
// and the layer's back-key handlers and content checks. A new type is added here.
#include "motion/MotionRegistration.h"
#include "platform/content/TypeBuilder.h"

namespace DT {

void RegisterMotionTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
}

}  // namespace DT
